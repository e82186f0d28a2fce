/*
 * Connects the UI to the engine: one function adds each UI type to the type registry, and a module
 * object gives the UI its turn in the frame. In the input phase the module hands the touches to
 * the current event system one at a time.
 */
#include "engine/ui/register_ui_types.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/input/input.h"
#include "engine/input/register_input_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {
class UiModule final : public EngineModule {
 public:
  void OnInput() override {
    Ref<EventSystem> es = EventSystem::current();
    if (!es) return;
    es->ReleaseMissingFingers();
    // Copied first, so the loop keeps its own list while handlers run inside ProcessPointer.
    const std::vector<Touch> touches(Input::touches().begin(), Input::touches().end());
    for (const Touch& t : touches) {
      // Tested again for each touch, because a handler run for the previous one may have destroyed
      // or disabled the event system.
      if (!es || !es->isActiveAndEnabled()) return;
      es->ProcessPointer(t.fingerId, t.phase, t.position);
    }
  }
  void OnDraw() override { Canvas::ForceUpdateCanvases(); }
};
}  // namespace

void RegisterUiTypes() {
  RegisterInputTypes();
  TypeRegistry::Add<RectTransform>();
  TypeRegistry::Add<Canvas>();
  TypeRegistry::Add<CanvasGroup>();
  TypeRegistry::Add<Sprite>();
  TypeRegistry::Add<Image>();
  TypeRegistry::Add<Text>();
  TypeRegistry::Add<Button>();
  TypeRegistry::Add<Toggle>();
  TypeRegistry::Add<Slider>();
  TypeRegistry::Add<HorizontalLayoutGroup>();
  TypeRegistry::Add<VerticalLayoutGroup>();
  TypeRegistry::Add<ScrollRect>();
  TypeRegistry::Add<RectClip>();
  TypeRegistry::Add<EventSystem>();
  // Static, because the engine is given its address and the module must outlive this call.
  static UiModule module;
  Engine::AddModule(&module);
}

}  // namespace engine
