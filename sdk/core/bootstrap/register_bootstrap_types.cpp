#include "sdk/core/bootstrap/korval_bootstrap_scene_loading_handler.h"
#include "sdk/core/bootstrap/korval_initializer.h"

namespace korval {

void RegisterBootstrapTypes() {
  engine::TypeRegistry::Add<KorvalInitializer>();
  engine::TypeRegistry::Add<KorvalBootstrapSceneLoadingHandler>();
  // Before the integrations in every phase: they read the configuration the initializer publishes.
  engine::TypeRegistry::SetExecutionOrder("KorvalInitializer", -1000);
}

}  // namespace korval
