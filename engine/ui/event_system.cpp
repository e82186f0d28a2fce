/*
 * Turns touch steps into handler calls. A Began step hit-tests the point, picks the press and drag
 * targets and stores them under the pointer's id; later steps look that record up, drag, and
 * finish through Release. Handlers run in the middle of these steps and may disable the system, so
 * a record is worked on as a copy, and stored again only while the system or its entry is still
 * there.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/static_state.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"

namespace engine {
namespace {
std::vector<EventSystem*>& Live() {
  static std::vector<EventSystem*> live;
  // The static initialiser runs once, so the clearing callback is registered on first use and not
  // on every call.
  static const bool registered = [] {
    StaticState::Register("engine.EventSystem", [] { Live().clear(); });
    return true;
  }();
  (void)registered;
  return live;
}

GameObject* TopHit(const Vector2& position) {
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(position, hits);
  return hits.empty() ? nullptr : hits.front().gameObject;
}
}  // namespace

void EventSystem::OnEnable() { Live().push_back(this); }
// The records leave the map before handlers are called, so a handler that comes back into this
// system finds no press to release twice.
void EventSystem::OnDisable() {
  std::erase(Live(), this);
  auto pointers = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, p] : pointers) Release(p, false);
}

int EventSystem::Count() {
  return int(std::count_if(Live().begin(), Live().end(), [](EventSystem* e) { return !e->IsDestroyRequested(); }));
}

EventSystem* EventSystem::current() {
  for (EventSystem* e : Live())
    if (!e->IsDestroyRequested()) return e;
  return nullptr;
}

// Works on a copy of the pointer's state: a handler may disable this event system.
void EventSystem::ProcessPointer(int pointerId, TouchPhase phase, const Vector2& position) {
  using namespace ui_detail;
  if (phase == TouchPhase::Began) {
    if (auto old = pointers_.find(pointerId); old != pointers_.end()) {
      PointerEventData stale = old->second;
      pointers_.erase(old);
      Release(stale, false);
    }
    PointerEventData p;
    p.pointerId = pointerId;
    p.position = p.pressPosition = position;
    GameObject* hit = TopHit(position);
    p.hitObject = hit;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // Without a pointer-down handler the click handler's object takes the press, so pointer-up and
    // the click test still have a target.
    p.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
    p.pointerDrag = FindHandler<IDragHandler>(hit);
    p.eligibleForClick = true;
    if (down) Send<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // If a pointer-down handler disabled this system, OnDisable has already run and would not
    // release a record stored now.
    if (isActiveAndEnabled()) pointers_[pointerId] = p;
    return;
  }
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;  // went down before this event system took touches
  PointerEventData p = it->second;
  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  // Erased before any handler runs, so an OnDisable set off by one cannot release the same press
  // again.
  if (ends) pointers_.erase(it);
  p.delta = position - p.position;
  const bool moved = p.delta.x != 0 || p.delta.y != 0;
  p.position = position;
  // The hit test runs only on movement; a lift in place is judged by the object found earlier.
  if (moved) p.hitObject = TopHit(position);

  if (moved && p.pointerDrag) {
    GameObject* drag = p.pointerDrag.Get();
    const float threshold = float(pixelDragThreshold);
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag.
    if (!p.dragging && (position - p.pressPosition).SqrMagnitude() >= threshold * threshold) {
      p.dragging = true;
      Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
      if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
        // Clearing the press keeps Release from sending a second pointer-up. When press and drag
        // are one object this is skipped, so its drag can still end in a click.
        p.pointerPress = nullptr;
        p.eligibleForClick = false;
        Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
      }
    }
    if (p.dragging) Send<IDragHandler>(p.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
  }

  if (ends) {
    Release(p, phase == TouchPhase::Ended);
  } else if (auto again = pointers_.find(pointerId); again != pointers_.end()) {
    // Looked up again rather than inserted, so a record that OnDisable removed during a handler
    // does not come back.
    again->second = p;
  }
}

// The order is pointer-up, click, end of drag. The flags are cleared last, so handlers still see
// whether a drag was under way.
void EventSystem::Release(PointerEventData& p, bool click) {
  using namespace ui_detail;
  if (GameObject* press = p.pointerPress.Get()) {
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (click && p.eligibleForClick && p.pointerPress && FindHandler<IPointerClickHandler>(p.hitObject.Get()) == press)
      Send<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  }
  if (p.dragging)
    if (GameObject* drag = p.pointerDrag.Get())
      Send<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.dragging = false;
  p.eligibleForClick = false;
}

void EventSystem::ReleaseMissingFingers() {
  // Ids are collected first because handlers called by Release may change the map during the loop;
  // each is looked up again for the same reason. Negative ids have no finger to check.
  std::vector<int> gone;
  for (auto& [id, p] : pointers_)
    if (id >= 0 && !Input::GetFingerTouch(id).valid) gone.push_back(id);
  for (int id : gone) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    PointerEventData p = it->second;
    pointers_.erase(it);
    Release(p, false);
  }
}

void EventSystem::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("pixelDragThreshold", pixelDragThreshold);
}

}  // namespace engine
