// Each map's picture and placement: the configured centre is where the loaded map's floor stands,
// the picture shows the bonfires where they are, and a picture covering no length is refused.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/physics/collider.h"
#include "game/player/bonfire_controller.h"
#include "game/world/level_shape_controller.h"
#include "minimap_test.h"

using namespace engine;
using minimaptest::MinimapTest;

namespace {

// A decoded picture with four bytes per pixel and row 0 at the top. It owns the pixels, which are
// released by the decoder's own free function. At does no range check, so callers must test the
// column and row first.
struct Png {
  int w = 0, h = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
  [[nodiscard]] const unsigned char* At(int col, int row) const { return data.get() + (size_t(row) * w + col) * 4; }
};

// Asking for 4 channels gives RGBA whatever the file holds; `channels` only receives the file's
// own count. If decoding fails, `data` stays null and the caller has to check it before using At.
Png ReadPng(const std::string& contentPath) {
  Png png;
  int channels = 0;
  const std::string path = (Content::Root() / contentPath).string();
  png.data.reset(stbi_load(path.c_str(), &png.w, &png.h, &channels, 4));
  return png;
}

// The minimap settings are typed into each map's asset, so moving a floor or a bonfire in the map
// without updating them would put markers in the wrong place. This compares the two for every map
// in the list.
TEST_F(MinimapTest, EachMapsCentreAndPictureAgreeWithTheLoadedMap) {
  for (int index = 0; index < int(maps->maps.size()); ++index) {
    const game::MapSO* so = maps->maps[size_t(index)].Get();
    SCOPED_TRACE(so->path());
    maps->LoadMap(index);
    Step(3);
    const game::MapSO::MinimapConfig& config = so->minimapConfig;

    auto* floor = maps->GetActiveMap()->gameObject()->GetComponentInChildren<game::LevelShapeController>();
    ASSERT_NE(floor, nullptr);
    const Vector3 middle = floor->transform()->position();
    EXPECT_NEAR(config.center.x, middle.x, 1e-3f) << "the picture's centre is the floor's centre";
    EXPECT_NEAR(config.center.z, middle.z, 1e-3f);
    const Vector3 size = floor->GetComponent<BoxCollider>()->size();
    // `edgeSize` is the length in world units that the square picture covers, so it has to be at
    // least as long as the floor on both axes.
    EXPECT_GE(config.edgeSize, size.x) << "the whole floor is on the picture";
    EXPECT_GE(config.edgeSize, size.z);

    ASSERT_TRUE(config.sprite) << "each map has a picture";
    const Png png = ReadPng(config.sprite->texture);
    ASSERT_TRUE(png.data) << config.sprite->texture << ": " << stbi_failure_reason();
    EXPECT_EQ(config.sprite->rect, Rect(0, 0, float(png.w), float(png.h))) << "the sprite is the whole picture";

    std::vector<game::BonfireController*> bonfires;
    maps->GetActiveMap()->gameObject()->GetComponentsInChildren(bonfires);
    // Without this check a map with no bonfires would skip the loop below and pass with its
    // picture untested.
    ASSERT_FALSE(bonfires.empty());
    for (const game::BonfireController* bonfire : bonfires) {
      const Vector3 at = bonfire->transform()->position();
      // Converts a world position to a pixel, with the configured centre at the middle of the
      // picture. On a 1000 px picture covering 100 units, a bonfire 10 units along x and 10 along
      // z from the centre lands at column 500 + 100 = 600 and row 500 - 100 = 400. The row is
      // subtracted because z grows upwards on the map while rows count downwards.
      const int col = int((at.x - config.center.x) / config.edgeSize * float(png.w) + float(png.w) / 2);
      const int row = int(float(png.h) / 2 - (at.z - config.center.z) / config.edgeSize * float(png.h));
      // This must stop the test rather than just record a failure, because the pixel read that
      // follows has no range check.
      ASSERT_TRUE(col >= 0 && col < png.w && row >= 0 && row < png.h) << bonfire->name() << " is off the picture";
      const unsigned char* px = png.At(col, row);
      // Accepts a range of orange, with strong red, middling green and little blue, so slight
      // shading of the marker does not matter.
      EXPECT_TRUE(px[0] > 200 && px[1] > 100 && px[1] < 200 && px[2] < 100)
          << bonfire->name() << " is not drawn where it stands: rgb " << int(px[0]) << ", " << int(px[1]) << ", "
          << int(px[2]);
    }
    // Goes back to the base so that the next map is loaded from the same state as the first.
    maps->LoadBase();
    Step();
  }
}

// Zero, negative and left out are all refused. The length divides world distances when a position
// is placed on the picture, so zero would have no usable result and a negative one would mirror
// it.
TEST_F(MinimapTest, AMapWhosePictureCoversNoLengthIsRefusedNamingItsFile) {
  struct Case {
    const char* name;
    const char* config;
  } cases[] = {
      {"maps/zero_edge", R"({"edgeSize": 0, "center": [0, 0, 1000]})"},
      {"maps/negative_edge", R"({"edgeSize": -5})"},
      {"maps/no_edge", "{}"},
  };
  for (const Case& k : cases) {
    const std::string name = k.name;
    SCOPED_TRACE(name);
    WriteContent("assets/" + name + ".asset.json",
                 R"({"type": "MapSO", "mapPrefab": {"prefab": "map_forest"}, "minimapConfig": )" + std::string(k.config) + "}");
    try {
      (void)Content::LoadAsset(name);
      FAIL() << "loaded " << name;
    } catch (const ContentError& e) {
      const std::string what = e.what();
      // The error has to name both the file and the field, so that whoever edits the content can
      // find the entry.
      EXPECT_NE(what.find(name + ".asset.json"), std::string::npos) << what;
      EXPECT_NE(what.find("minimapConfig.edgeSize"), std::string::npos) << what;
    }
  }
}

}  // namespace
