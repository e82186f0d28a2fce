/*
 * Adds the ads components to the engine's type registry, one call per class; a further component
 * needs its own line here to be registered with them.
 */
#include "game/ads/register_ads_types.h"

#include "engine/core/type_info.h"
#include "game/ads/ad_test_integration.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_manager.h"
#include "game/ads/korval_ad_integration_provider.h"
#include "game/ads/offer_controller.h"

namespace game {
void RegisterAdsTypes() {
  engine::TypeRegistry::Add<AdsIntegration::AdsManager>();
  engine::TypeRegistry::Add<KorvalAdIntegrationProvider>();
  engine::TypeRegistry::Add<AdTestIntegration>();
  engine::TypeRegistry::Add<InterstitialManager>();
  engine::TypeRegistry::Add<OfferController>();
}
}  // namespace game
