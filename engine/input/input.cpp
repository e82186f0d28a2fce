#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/input/input_state.h"
#include "engine/input/touch_injector.h"

namespace engine {
namespace input_detail {
namespace {
struct State {
  std::vector<PendingEvent> pending;  // queued since the last frame
  // Events of fingers that must wait for a later frame, oldest first, per finger; `waiting` holds
  // those fingers in the order they began to wait. A backlog is worked off, never copied whole.
  std::unordered_map<int, std::deque<PendingEvent>> backlog;
  std::vector<int> waiting;
  std::vector<Touch> touches;
  std::vector<Vector2> previous;            // each touch's position in the previous frame
  std::unordered_map<int, size_t> byFinger;  // finger id -> index in touches
  bool cancelPending = false;
};
State& S() {
  static State s;
  return s;
}

bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

int IndexOf(int fingerId) {
  auto& map = S().byFinger;
  auto it = map.find(fingerId);
  return it == map.end() ? -1 : int(it->second);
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

// Applies one event to this frame's touches; false when it must wait for the next frame.
bool Apply(const PendingEvent& e) {
  State& s = S();
  const int i = IndexOf(e.fingerId);
  Touch* t = i >= 0 ? &s.touches[size_t(i)] : nullptr;
  switch (e.kind) {
    case EventKind::Down:
      if (t && Over(*t)) return false;
      if (t) {
        MoveTouch(size_t(i), e.position);
      } else {
        Touch n;
        n.fingerId = e.fingerId;
        n.phase = TouchPhase::Began;
        n.position = n.startPosition = e.position;
        n.valid = true;
        s.byFinger[e.fingerId] = s.touches.size();
        s.touches.push_back(n);
        s.previous.push_back(e.position);
      }
      return true;
    case EventKind::Move:
      if (t && !Over(*t)) MoveTouch(size_t(i), e.position);
      return true;
    case EventKind::Up:
      if (!t || Over(*t)) return true;
      if (t->phase == TouchPhase::Began) return false;
      if (e.hasPosition) t->position = e.position;
      t->deltaPosition = t->position - s.previous[size_t(i)];
      t->phase = TouchPhase::Ended;
      return true;
  }
  return true;
}
}  // namespace

void Queue(const PendingEvent& event) { S().pending.push_back(event); }

void BuildFrame() {
  State& s = S();
  // Ended touches go; the index is updated in place, so a steady frame allocates nothing.
  size_t kept = 0;
  for (size_t i = 0; i < s.touches.size(); ++i) {
    if (Over(s.touches[i])) {
      s.byFinger.erase(s.touches[i].fingerId);
      continue;
    }
    if (kept != i) {
      s.touches[kept] = s.touches[i];
      s.previous[kept] = s.previous[i];
      s.byFinger[s.touches[kept].fingerId] = kept;
    }
    ++kept;
  }
  s.touches.resize(kept);
  s.previous.resize(kept);
  for (size_t i = 0; i < s.touches.size(); ++i) {
    s.previous[i] = s.touches[i].position;
    s.touches[i].phase = s.cancelPending ? TouchPhase::Canceled : TouchPhase::Stationary;
    s.touches[i].deltaPosition = Vector2::zero;
  }
  s.cancelPending = false;

  // A finger shows each state for at least one frame: a lift in the frame of its down, or a
  // down in the frame of its lift, waits for the next frame, with that finger's later events.
  std::erase_if(s.waiting, [&](int finger) {
    auto& queue = s.backlog[finger];
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    if (!queue.empty()) return false;
    s.backlog.erase(finger);
    return true;
  });
  for (const PendingEvent& e : s.pending) {
    if (auto it = s.backlog.find(e.fingerId); it != s.backlog.end()) {
      it->second.push_back(e);
    } else if (!Apply(e)) {
      s.backlog[e.fingerId].push_back(e);
      s.waiting.push_back(e.fingerId);
    }
  }
  s.pending.clear();
}

void CancelAll() {
  S().pending.clear();
  S().backlog.clear();
  S().waiting.clear();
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
