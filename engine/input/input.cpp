#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/input/touch_injector.h"

namespace engine {
namespace input_detail {
namespace {
struct State {
  std::vector<PendingEvent> pending;
  std::vector<Touch> touches;
  std::vector<Vector2> previous;  // each touch's position in the previous frame
  bool cancelPending = false;
};
State& S() {
  static State s;
  return s;
}

bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

int IndexOf(int fingerId) {
  auto& t = S().touches;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].fingerId == fingerId) return int(i);
  return -1;
}

void MoveTouch(size_t i, const Vector2& position) {
  Touch& t = S().touches[i];
  t.position = position;
  if (t.phase == TouchPhase::Began) {
    S().previous[i] = position;
    return;
  }
  t.deltaPosition = position - S().previous[i];
  t.phase = t.deltaPosition.x != 0 || t.deltaPosition.y != 0 ? TouchPhase::Moved : TouchPhase::Stationary;
}
}  // namespace

void Queue(const PendingEvent& event) { S().pending.push_back(event); }

void BuildFrame() {
  State& s = S();
  for (size_t i = s.touches.size(); i-- > 0;)
    if (Over(s.touches[i])) {
      s.touches.erase(s.touches.begin() + long(i));
      s.previous.erase(s.previous.begin() + long(i));
    }
  for (size_t i = 0; i < s.touches.size(); ++i) {
    s.previous[i] = s.touches[i].position;
    s.touches[i].phase = s.cancelPending ? TouchPhase::Canceled : TouchPhase::Stationary;
    s.touches[i].deltaPosition = Vector2::zero;
  }
  s.cancelPending = false;

  // A finger shows each state for at least one frame: a lift in the frame of its down, or a
  // down in the frame of its lift, waits for the next frame, with that finger's later events.
  std::vector<PendingEvent> later;
  std::vector<int> waiting;
  for (const PendingEvent& e : s.pending) {
    if (std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end()) {
      later.push_back(e);
      continue;
    }
    const int i = IndexOf(e.fingerId);
    Touch* t = i >= 0 ? &s.touches[size_t(i)] : nullptr;
    switch (e.kind) {
      case EventKind::Down:
        if (t && Over(*t)) {
          waiting.push_back(e.fingerId);
          later.push_back(e);
        } else if (t) {
          MoveTouch(size_t(i), e.position);
        } else {
          Touch n;
          n.fingerId = e.fingerId;
          n.phase = TouchPhase::Began;
          n.position = n.startPosition = e.position;
          n.valid = true;
          s.touches.push_back(n);
          s.previous.push_back(e.position);
        }
        break;
      case EventKind::Move:
        if (t && !Over(*t)) MoveTouch(size_t(i), e.position);
        break;
      case EventKind::Up:
        if (!t || Over(*t)) break;
        if (t->phase == TouchPhase::Began) {
          waiting.push_back(e.fingerId);
          later.push_back(e);
          break;
        }
        if (e.hasPosition) t->position = e.position;
        t->deltaPosition = t->position - s.previous[size_t(i)];
        t->phase = TouchPhase::Ended;
        break;
    }
  }
  s.pending = std::move(later);
}

void CancelAll() {
  S().pending.clear();
  S().cancelPending = !S().touches.empty();
}

void Reset() { S() = State{}; }
}  // namespace input_detail

std::span<const Touch> Input::touches() { return input_detail::S().touches; }
int Input::touchCount() { return int(input_detail::S().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = input_detail::S().touches;
  return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}
Touch Input::GetFingerTouch(int fingerId) {
  const int i = input_detail::IndexOf(fingerId);
  return i >= 0 ? input_detail::S().touches[size_t(i)] : Touch{};
}

void TouchInjector::Down(int fingerId, const Vector2& position) {
  input_detail::Queue({input_detail::EventKind::Down, fingerId, position, true});
}
void TouchInjector::Move(int fingerId, const Vector2& position) {
  input_detail::Queue({input_detail::EventKind::Move, fingerId, position, true});
}
void TouchInjector::Up(int fingerId) { input_detail::Queue({input_detail::EventKind::Up, fingerId, {}, false}); }
void TouchInjector::Up(int fingerId, const Vector2& position) {
  input_detail::Queue({input_detail::EventKind::Up, fingerId, position, true});
}

}  // namespace engine
