#pragma once
// The ads provider that goes through the SDK facade's ad mediation. The facade's answers may come on
// another thread; they are carried to the main thread before they touch the facade or this object.
// A request that mediation cannot answer (no mediation bound, an empty rewarded placement) fails at
// once with an error line instead of leaving its type busy.
#include "engine/core/component.h"
#include "foundation/logging/named_logger.h"
#include "game/ads/ads_integration_provider.h"

namespace game {

class KorvalAdIntegrationProvider : public engine::Behaviour, public AdsIntegration::IAdsIntegrationProvider {
  ENGINE_OBJECT(KorvalAdIntegrationProvider, engine::Behaviour)
 public:
  void Awake() override;
  void ShowAd(const AdsIntegration::AdRequest& request) override;
  void SetBanner(bool active) override;

 private:
  void Report(AdsIntegration::AdType type, AdsIntegration::AdResult result);
  void ShowInterstitial();
  void ShowRewarded(const std::string& placement);

  zelto::NamedLogger logger{"KorvalProvider"};
};

}  // namespace game
