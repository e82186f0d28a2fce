#pragma once
// Real keys and tokens never enter the repository: `zelto play --config FILE` names a local JSON
// file of the asset's shape ({"type": "KorvalConfigObject", "_mediation_sdkKey": "...", ...}; any
// subset of the fields) whose values replace the asset's when the bootstrap initializer publishes
// it. Neither the file's values nor the asset's are ever logged.
#include <filesystem>

#include "engine/core/atomic_file.h"

namespace korval {

class KorvalConfigObject;

class KorvalConfigOverlay {
 public:
  // Reads and checks the file, and keeps it for Apply. On failure nothing is kept and the error
  // names the file and the field, never a value.
  [[nodiscard]] static engine::FileResult Load(const std::filesystem::path& file);
  // Writes the kept values into `config`; does nothing when no overlay was loaded.
  static void Apply(KorvalConfigObject& config);
  [[nodiscard]] static bool IsLoaded();
};

}  // namespace korval
