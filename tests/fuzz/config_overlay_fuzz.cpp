// The local SDK configuration overlay (zelto play --config), loaded and applied to the asset.
#include "engine/core/content.h"
#include "fuzz_support.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/config/korval_config_overlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  const auto file = folders.scratch / "overlay.json";
  fuzz::Write(file, data, size);
  if (!korval::KorvalConfigOverlay::Load(file)) return 0;
  auto* config = engine::Content::CreateAsset<korval::KorvalConfigObject>();
  try {
    korval::KorvalConfigOverlay::Apply(*config);
  } catch (const engine::ContentError&) {
  }
  engine::Content::DestroyAsset(config);
  return 0;
}
