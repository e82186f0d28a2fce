/*
 * Checks that layer names, layer numbers and bit masks agree with each other, and that masks and
 * project settings read from JSON obey the same rules. The names are static state shared by the
 * whole engine, so a test that needs a custom name sets it first, and Engine::Reset puts the
 * start-up names back. The settings tests write a content file, apply it, and then read the result
 * through LayerMask and Physics.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/reflect.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Layers : public testsupport::EngineTest {};

TEST_F(Layers, NamesMapBothWaysAndMasksCombineThem) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  LayerMask::SetLayerName(8, "Enemy");
  LayerMask::SetLayerName(31, "Player");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "Player");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // The unknown name "Nothing" adds no bit and is no error. Layer 31 is the sign bit, so the
  // expected mask is built unsigned and then cast to int.
  EXPECT_EQ(LayerMask::GetMask("Enemy", "Player", "Nothing"), int((1u << 8) | (1u << 31)));
  EXPECT_EQ(LayerMask::GetMask(), 0);
  LayerMask::SetLayerName(40, "Nope");
  EXPECT_TRUE(log.Contains("layer 40 is outside 0..31"));
}

TEST_F(Layers, EngineResetRestoresTheStartUpNames) {
  LayerMask::SetLayerName(8, "Enemy");
  Engine::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(Layers, ContentWritesANumberOrLayerNames) {
  LayerMask::SetLayerName(8, "Enemy");
  LayerMask mask;
  LeafCodec<LayerMask>::Read(nlohmann::json::parse(R"(["Enemy", "Water"])"), mask);
  // "Water" is layer 4 without being set here, so the array gives 256 + 16 = 272.
  EXPECT_EQ(mask.value, (1 << 8) | (1 << 4));
  // This is 2^32 - 1, too large for an int; it has to arrive as the same 32 bits, which read as
  // -1.
  LeafCodec<LayerMask>::Read(nlohmann::json(4294967295u), mask);
  EXPECT_EQ(mask.value, ~0);
  nlohmann::json out;
  LeafCodec<LayerMask>::Write(LayerMask(6), out);
  EXPECT_EQ(out, 6);
  // An unknown name throws here, unlike in GetMask, and a lone string is refused because names
  // must come in an array.
  EXPECT_THROW(LeafCodec<LayerMask>::Read(nlohmann::json::parse(R"(["Ghosts"])"), mask), ContentError);
  EXPECT_THROW(LeafCodec<LayerMask>::Read(nlohmann::json("Enemy"), mask), ContentError);
}

TEST_F(Layers, TheProjectSettingsNameLayersAndIgnoreTheirPairs) {
  PhysicsSettings::ApplyProjectSettings();  // none in this content: every pair collides
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));

  WriteContent("assets/physics/settings.asset.json", R"({"type": "PhysicsSettings",
    "layerNames": [{"layer": 9, "name": "Enemy"}],
    "ignoredCollisions": [{"first": "Enemy", "second": "Enemy"}, {"first": "Enemy", "second": "Water"}]})");
  PhysicsSettings::ApplyProjectSettings();
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 9));
  // The file lists this pair as Enemy, Water (9, 4); asking for (4, 9) shows that the order does
  // not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 9)) << "built-in names count";
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
}

TEST_F(Layers, BadProjectSettingsAreRefusedNamingTheFile) {
  // Each case pairs the settings fields with a part of the expected message. The last one relies
  // on no layer being called "Enemy" at that point.
  const std::pair<const char*, const char*> cases[] = {
      {R"("layerNames": [{"layer": 32, "name": "Far"}])", "layer 32 'Far' needs a layer 0..31 and a name"},
      {R"("layerNames": [{"layer": 9, "name": ""}])", "needs a layer 0..31 and a name"},
      {R"("ignoredCollisions": [{"first": "Enemy", "second": "Enemy"}])", "no layer is named 'Enemy'"},
  };
  for (auto [fields, expect] : cases) {
    SCOPED_TRACE(fields);
    WriteContent("assets/physics/settings.asset.json", std::string(R"({"type": "PhysicsSettings", )") + fields + "}");
    // Every case rewrites the same path, so content is reset before the settings are applied
    // again.
    Content::Reset();
    try {
      PhysicsSettings::ApplyProjectSettings();
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("physics/settings"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(expect), std::string::npos) << e.what();
    }
  }
}

}  // namespace
