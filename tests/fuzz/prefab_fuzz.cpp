// Prefab files, which may hold instances of the project's prefabs and refer to its assets.
#include "engine/core/content.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  fuzz::Write(folders.content / "prefabs" / "fuzz.prefab.json", data, size);
  try {
    (void)engine::Content::LoadPrefab("fuzz");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
