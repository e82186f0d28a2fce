/*
 * A tap asks for an ad, and its answer either shows a toast or starts the revive. The revive
 * passes from the fader's callback to a coroutine on this button, which heals, raises the event,
 * clears the screen and at last lifts the invincibility. The reviving flag spans that whole path
 * and keeps a second one from starting.
 */
#include "game/ui/death/revive_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/ui/death/fail_popup.h"
#include "game/ui/death/screen_fader.h"
#include "game/ui/popups/toast_message_popup.h"

namespace game {
namespace {

// Null when the accessor or its unit is absent. Looked up again after each wait, so no pointer is
// held across frames.
PlayerUnit* Player() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  return player ? player->unit.Get() : nullptr;
}

}  // namespace

void ReviveButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &ReviveButton::OnTap);
  else
    engine::Debug::LogError("ReviveButton on '" + name() + "' has no Button on its object");
}

void ReviveButton::OnTap() {
  if (reviving) return;
  // Owned by this button: a button gone before the answer gets no callback.
  AdsIntegration::AdsManager::ShowAd(requestParameters, this,
                                     [this](AdsIntegration::AdResult result) { AfterRewarded(result); });
}

void ReviveButton::AfterRewarded(AdsIntegration::AdResult result) {
  if (result != AdsIntegration::AdResult::Success) {
    if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get())
      toast->ShowAnimated("Error displaying ad. Wait a little bit, then try again please.", kErrorToastSeconds);
    return;
  }
  // A second answer (a tap that got through while the first ad played) starts no second revive.
  if (reviving) return;
  reviving = true;
  // Set before the fade, so the player is already protected when the heal comes.
  if (PlayerUnit* unit = Player()) unit->invincible = true;
  if (ScreenFader* fader = ScreenFader::instance.Get()) {
    // The fade may outlast the button, so the callback holds a reference and checks it first.
    fader->FadeTo(kFadeSeconds, fadeOutColor, [self = engine::Ref<ReviveButton>(this)] {
      if (self) self->StartRoutine(self->AfterFade());
    });
  } else {
    engine::Debug::LogError("ReviveButton on '" + name() + "': no ScreenFader in the scene, reviving without the fade");
    StartRoutine(AfterFade());
  }
  if (FailPopup* popup = FailPopup::instance.Get()) popup->Hide();
}

engine::Routine ReviveButton::AfterFade() {
  co_await engine::WaitForSeconds{kHealAfterCoveredSeconds};
  // Heals while the screen is still covered; the fade back starts only after the event's listeners
  // have run.
  if (PlayerUnit* unit = Player()) unit->Heal(unit->GetMaxHealth());
  RevivedEvent.Raise();
  if (ScreenFader* fader = ScreenFader::instance.Get()) fader->FadeFrom(kFadeSeconds, fadeOutColor);
  // The screen takes the first 0.5 s of these 2.75 s to clear, which leaves 2.25 s of protection
  // in full view.
  co_await engine::WaitForSeconds{kVulnerableAfterHealSeconds};
  if (PlayerUnit* unit = Player()) unit->invincible = false;
  reviving = false;
}

void ReviveButton::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("requestParameters", requestParameters);
  v.Field("fadeOutColor", fadeOutColor);
}

}  // namespace game
