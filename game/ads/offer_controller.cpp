/*
 * Moves a rewarded-ad button between a hidden and a shown x position and pays out one item gain
 * per successful ad. Loading the base starts a slide in unless the cool-down runs; a tap requests
 * the ad, and AfterRewarded either grants the item and slides the button out or lets the player
 * try again. The end of the slide out starts the cool-down, which Update counts and ends with the
 * next ShowOffer.
 */
#include "game/ads/offer_controller.h"

#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/ads/ads_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/world/map_manager.h"

namespace game {

using AdsIntegration::AdResult;
using AdsIntegration::AdsManager;

void OfferController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("requestParameters", requestParameters);
  v.Field("gainedAmount", gainedAmount);
  v.Field("OfferShownDuration", OfferShownDuration);
  v.Field("toItem", toItem);
}

void OfferController::Awake() {
  adButton = GetComponent<engine::Button>();
  if (adButton) {
    adButton->onClick.Subscribe(this, &OfferController::AdsButtonOnTap);
    adButton->interactable = false;  // hidden off to the side until it slides in
  }
  engine::Vector3 at = transform()->localPosition();
  at.x = kHiddenX;
  transform()->SetLocalPosition(at);
}

void OfferController::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Subscribe(this, &OfferController::OnBaseLoaded);
    maps->MapLoadedEvent.Subscribe(this, &OfferController::OnMapLoaded);
  }
}

void OfferController::OnDestroy() {
  // The slide's completion captures this, so the tween must not outlive the object.
  slide_.Kill();
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Unsubscribe(this, &OfferController::OnBaseLoaded);
    maps->MapLoadedEvent.Unsubscribe(this, &OfferController::OnMapLoaded);
  }
}

void OfferController::OnMapLoaded(MapController*) { isPlayerInBase_ = false; }

void OfferController::OnBaseLoaded() {
  isPlayerInBase_ = true;
  // While the cool-down runs, Update brings the offer back, so no second slide is started here.
  if (!isTimerActive_) StartRoutine(SlideInAfterABreath());
}

engine::Routine OfferController::SlideInAfterABreath() {
  co_await engine::WaitForSeconds{1.5f};
  ShowOffer();
}

void OfferController::Update() {
  if (!isTimerActive_) return;
  timer += engine::Time::deltaTime();
  // Time on a map counts too: with a duration of 60, returning at 75 shows the offer in the next
  // Update, while returning at 40 leaves 20 seconds to wait.
  if (timer >= OfferShownDuration && isPlayerInBase_) {
    timer = 0;
    isTimerActive_ = false;
    ShowOffer();
  }
}

void OfferController::AdsButtonOnTap() {
  if (adButton) adButton->interactable = false;  // until the ad's result
  // Set before the request, because one that fails at once may call AfterRewarded inside ShowAd,
  // and setting it afterwards would undo the reset.
  awaitingResult_ = true;
  AdsManager::ShowAd(requestParameters, this, [this](AdResult r) { AfterRewarded(r); });
}

void OfferController::AfterRewarded(AdResult result) {
  awaitingResult_ = false;
  if (result == AdResult::Success) {
    const Item<ItemSO> gain(gainedAmount, toItem.Get());
    if (InventoryManager* inventory = InventoryManager::instance.Get()) inventory->AddToInventory(gain);
    if (ResourceGainAnimator* banners = ResourceGainAnimator::instance.Get()) banners->Show(gain);
    HideOffer();
    return;
  }
  if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get())
    toast->ShowAnimated("Error displaying ad. Wait a little bit, then try again please.", 2.0f);
  if (adButton) adButton->interactable = true;
}

void OfferController::Slide(float to, engine::Ease ease, bool shownAtEnd) {
  slide_.Kill();
  if (adButton) adButton->interactable = false;
  slide_ = engine::Tween::LocalMoveX(transform(), to, 0.5f).SetEase(ease).OnComplete([this, shownAtEnd] {
    if (shownAtEnd) {
      // A slide in can end while an ad is still running, for example after the base is loaded
      // again; AfterRewarded then decides about the button.
      if (adButton && !awaitingResult_) adButton->interactable = true;
    } else {
      isTimerActive_ = true;  // the cool-down runs from the end of the slide out
    }
  });
}

void OfferController::ShowOffer() {
  // The start is forced to 257 so that the slide covers the full 361 units to -104, wherever an
  // earlier slide was stopped.
  engine::Vector3 at = transform()->localPosition();
  at.x = kHiddenX;
  transform()->SetLocalPosition(at);
  Slide(kShownX, engine::Ease::OutBack, true);
}

void OfferController::HideOffer() {
  engine::Vector3 at = transform()->localPosition();
  at.x = kShownX;
  transform()->SetLocalPosition(at);
  Slide(kHiddenX, engine::Ease::Linear, false);
}

}  // namespace game
