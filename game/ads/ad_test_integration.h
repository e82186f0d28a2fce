#pragma once
// A provider for development: answers three frames after a request with the results set on it.
#include "engine/core/component.h"
#include "game/ads/ads_integration_provider.h"

namespace game {

class AdTestIntegration : public engine::Behaviour, public AdsIntegration::IAdsIntegrationProvider {
  ENGINE_OBJECT(AdTestIntegration, engine::Behaviour)
 public:
  AdsIntegration::AdResult interstitialResult = AdsIntegration::AdResult::Success;
  AdsIntegration::AdResult rewardedResult = AdsIntegration::AdResult::Success;

  void ShowAd(const AdsIntegration::AdRequest& request) override;
  void SetBanner(bool active) override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine Answer(AdsIntegration::AdType type);
};

}  // namespace game
