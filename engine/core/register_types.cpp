/*
 * Fills the type registry with Transform and the UI component types; Transform is added directly,
 * so this one call covers them all.
 */
#include "engine/core/register_types.h"

#include "engine/core/content.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
void RegisterEngineTypes() {
  TypeRegistry::Add<Transform>();
  TypeRegistry::Add<RectTransform>();
  TypeRegistry::Add<Canvas>();
  TypeRegistry::Add<CanvasGroup>();
  TypeRegistry::Add<Image>();
  TypeRegistry::Add<EventSystem>();
}
}  // namespace engine
