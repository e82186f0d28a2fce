/*
 * Connects tweens to the engine's module callbacks: a frame advances them, a reset clears them.
 */
#include "engine/tween/register_tween_types.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_core.h"

namespace engine {
namespace {
class TweenModule final : public EngineModule {
 public:
  void OnFrame() override { tween_detail::RunFrame(); }
  void OnReset() override { tween_detail::Clear(); }
};
}  // namespace

void RegisterTweenTypes() {
  // Static, because the engine is handed its address.
  static TweenModule module;
  Engine::AddModule(&module);
}

}  // namespace engine
