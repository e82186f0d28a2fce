// Scene files, built with every registered type and the project's prefabs and assets.
#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  const std::string file = engine::Content::SceneFile("scenes/fuzz");
  fuzz::Write(folders.content / file, data, size);
  // Created before parsing, so that BuildScene has a scene to fill.
  engine::Scene* scene = engine::World::NewStagingScene("Fuzz", "scenes/fuzz", -1);
  try {
    engine::Content::BuildScene(engine::Content::ReadJson(file), file, *scene);
  } catch (const engine::ContentError&) {
  }
  // Also reached after a ContentError, so a partly built scene is discarded like a complete one.
  engine::World::DiscardScene(scene);
  return 0;
}
