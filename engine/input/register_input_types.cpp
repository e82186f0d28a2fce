/*
 * Connects touch input to the engine's frame, focus and reset callbacks through one static module.
 */
#include "engine/input/register_input_types.h"

#include "engine/core/engine.h"
#include "engine/input/input_state.h"
#include "engine/input/replay_state.h"
#include "engine/input/touch_replay.h"

namespace engine {
namespace {
class InputModule final : public EngineModule {
 public:
  void OnInput() override {
    // Comes first because BuildFrame consumes the queue; the other way round, replayed events
    // would show up a frame late.
    input_detail::InjectDueReplayEvents();
    input_detail::BuildFrame();
  }
  void OnApplicationFocus(bool focused) override {
    if (!focused) input_detail::CancelAll();
  }
  void OnReset() override {
    TouchReplay::Stop();
    input_detail::Reset();
  }
};
}  // namespace

void RegisterInputTypes() {
  static InputModule module;
  Engine::AddModule(&module);
}

}  // namespace engine
