/*
 * A control is interactable only while its own flag and the combined canvas groups both allow it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/reflect.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Evaluate(transform()).interactable; }

void Selectable::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("interactable", interactable);
}

}  // namespace engine
