#pragma once
// The portal's popup at the base: the first map's picture and a Go button. Go loads the first map
// and the popup closes by itself a quarter of a second later (closing is refused until then),
// with a one-time hint to kill the boss. Any other close is a cancel and raises CancelledEvent.
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/popups/base_popup.h"

namespace game {

class MapSelectionPopup : public BasePopup<MapSelectionPopup> {
  ENGINE_OBJECT(MapSelectionPopup, BasePopup<MapSelectionPopup>)
 public:
  static constexpr float kCloseAfterGoSeconds = 0.25f;
  static constexpr float kBossMessageSeconds = 3.0f;

  engine::Event<> CancelledEvent;  // closed without going to the map
  engine::Ref<engine::Button> goButton;
  engine::Ref<engine::Image> mapImage;
  bool shownBossMessage = false;
  bool blockHiding = false;  // during the close-after-Go wait

  void Awake() override;
  void Show() override;
  // Ignored while blockHiding; otherwise hides and raises CancelledEvent.
  void Hide() override;

  void Reflect(engine::Visitor& v) override;

 private:
  void OnTapGo();
  engine::Routine CloseAfterGo();
};

}  // namespace game
