#pragma once
// The fail popup's revive: a rewarded ad, and on success the player is brought back on the spot
// behind a full-screen fade. From the ad's result: the popup closes at once, the screen is covered
// at 0.5 s, health is full and the screen starts to clear at 0.75 s, and the player can be hurt
// again from 3.5 s on. A failed ad shows an error toast and changes nothing else. Taps while a
// revive is under way are ignored.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "game/ads/ad_types.h"

namespace game {

class ReviveButton : public engine::Behaviour {
  ENGINE_OBJECT(ReviveButton, engine::Behaviour)
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHealAfterCoveredSeconds = 0.25f;
  static constexpr float kVulnerableAfterHealSeconds = 2.75f;
  static constexpr float kErrorToastSeconds = 2.0f;

  engine::Event<> RevivedEvent;  // the player was healed back to full

  AdsIntegration::AdRequest requestParameters;
  engine::Color fadeOutColor{0, 0, 0, 1};

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnTap();
  void AfterRewarded(AdsIntegration::AdResult result);
  engine::Routine AfterFade();

  bool reviving = false;  // from a successful ad until the player can be hurt again
};

}  // namespace game
