#pragma once
// A scroll area: dragging moves `content` inside `viewport` (its own rectangle when unset) along
// the enabled axes, with the finger as the content's parent rectangle stands on the screen (also
// on a world-space canvas); a content without a parent rectangle stays. Clamped movement keeps a larger content covering the viewport and a smaller
// one inside it. Frozen when disabled (it then takes no drags) or with both axes off.
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class MovementType { Unrestricted, Clamped };

template <>
struct EnumNames<MovementType> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Unrestricted", "Clamped"};
    return names;
  }
};

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_OBJECT(ScrollRect, Behaviour)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  // The offset that brings `content` back inside the viewport, in content's parent space.
  [[nodiscard]] Vector2 ClampOffset(RectTransform& content) const;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
};

}  // namespace engine
