/*
 * Feeds a touch script into the same event queue that TouchInjector uses. Start stores the script
 * and the start time in a shared Replay, and each input phase queues the events that have come
 * due, moving a cursor forward until none are left.
 */
#include "engine/input/touch_replay.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/input/replay_state.h"

namespace engine {
namespace {
struct Replay {
  TouchScript script;
  size_t next = 0;
  double startTime = 0;
  bool playing = false;
};
Replay& R() {
  static Replay r;
  return r;
}
}  // namespace

void TouchReplay::Start(TouchScript script) {
  R() = Replay{std::move(script), 0, Time::unscaledTimeAsDouble(), true};
  R().playing = !R().script.events.empty();
}

void TouchReplay::Stop() { R() = Replay{}; }

bool TouchReplay::isPlaying() { return R().playing; }

namespace input_detail {
void InjectDueReplayEvents() {
  Replay& r = R();
  if (!r.playing) return;
  const double elapsed = Time::unscaledTimeAsDouble() - r.startTime;
  // Queues several events when a long frame passes them, and stops at the first not yet due, so
  // script order is kept. The tolerance absorbs rounding: an event at 1.5 fires at elapsed
  // 1.4999995.
  while (r.next < r.script.events.size() && r.script.events[r.next].time <= elapsed + 1e-6) {
    const TouchScriptEvent& e = r.script.events[r.next++];
    const Vector2 p(e.x.Pixels(Screen::width()), e.y.Pixels(Screen::height()));
    const EventKind kind = e.action == TouchAction::Down ? EventKind::Down
                           : e.action == TouchAction::Move ? EventKind::Move
                                                           : EventKind::Up;
    Queue({kind, e.fingerId, p, e.hasPosition});
  }
  r.playing = r.next < r.script.events.size();
}
}  // namespace input_detail

}  // namespace engine
