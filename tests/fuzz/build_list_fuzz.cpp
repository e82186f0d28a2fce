// The build list "build.json" of the content folder.
#include "engine/core/content.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  fuzz::Write(folders.content / "build.json", data, size);
  try {
    (void)engine::Content::LoadBuildList();
  } catch (const engine::ContentError&) {
  }
  return 0;
}
