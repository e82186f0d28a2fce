#pragma once
// The timed offer: a button that slides in at the base and gives a fixed amount of one item for a
// rewarded ad, showing the gain on the gain banners; after a successful ad it slides out and comes
// back after a cool-down spent at the base. It takes no second tap while its ad runs, and none
// while hidden or sliding.
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/ads/ad_types.h"
#include "game/inventory/item.h"
#include "game/inventory/item_so.h"

namespace game {

class MapController;

class OfferController : public engine::Behaviour {
  ENGINE_OBJECT(OfferController, engine::Behaviour)
 public:
  static constexpr float kHiddenX = 257;
  static constexpr float kShownX = -104;

  AdsIntegration::AdRequest requestParameters{AdsIntegration::AdType::Rewarded, "offer"};
  int gainedAmount = 1;
  float OfferShownDuration = 60;  // the cool-down after a taken offer, counted at and away from the base
  engine::Ref<ItemSO> toItem;

  void AdsButtonOnTap();
  void AfterRewarded(AdsIntegration::AdResult result);
  void ShowOffer();
  void HideOffer();

  [[nodiscard]] bool isTimerActive() const { return isTimerActive_; }
  [[nodiscard]] bool isPlayerInBase() const { return isPlayerInBase_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine SlideInAfterABreath();
  void OnBaseLoaded();
  void OnMapLoaded(MapController* map);
  void Slide(float to, engine::Ease ease, bool shownAtEnd);

  float timer = 0;
  engine::Ref<engine::Button> adButton;
  bool isTimerActive_ = false;
  bool isPlayerInBase_ = false;
  bool awaitingResult_ = false;  // its ad runs: no slide gives the tap back before the result
  engine::TweenHandle slide_;
};

}  // namespace game
