/*
 * Lists the serialized fields of the interface components for a reflection visitor, along with the
 * names of the render modes. Each Reflect hands the visitor to its base class first, so inherited
 * fields precede its own. The field strings are the keys a visitor sees.
 */
#include "engine/core/reflect.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

template <>
struct EnumNames<RenderMode> {
  // The array is static, so the returned span stays valid after the call.
  static std::span<const char* const> Get() {
    static const char* const names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    return names;
  }
};

void RectTransform::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition);
  v.Field("sizeDelta", sizeDelta);
}

void Canvas::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("renderMode", renderMode);
  v.Field("sortingOrder", sortingOrder);
}

void CanvasGroup::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

// Keeps the stored fill within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
  v.Field("fillAmount", fillAmount_);
}

}  // namespace engine
