// Data-asset files, of any registered asset type.
#include "engine/core/content.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  // Written after Fresh, whose reset drops cached content, so LoadAsset below reads this input and
  // not an earlier one.
  fuzz::Write(folders.content / "assets" / "fuzz.asset.json", data, size);
  try {
    (void)engine::Content::LoadAsset("fuzz");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
