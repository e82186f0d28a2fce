/*
 * Adds the adapter components to the engine's type registry, one Add per component class, after
 * the partners' own registration has run. RegisterServicesTypes makes the same registrations and
 * adds the analytics ones, so a program that calls it has no need to call this function too.
 */
#include "sdk/services/register_adapter_types.h"

#include "engine/core/type_info.h"
#include "partners/register_types.h"
#include "sdk/services/adapters/attribution/korval_attribution.h"
#include "sdk/services/adapters/consent/korval_consent.h"
#include "sdk/services/adapters/mediation/korval_mediation.h"
#include "sdk/services/adapters/mobile_analytics/korval_mobile_analytics.h"
#include "sdk/services/adapters/product_analytics/korval_product_analytics.h"
#include "sdk/services/adapters/social/korval_social_sdk.h"

namespace korval {
void RegisterAdapterTypes() {
  partners::RegisterPartnerTypes();
  engine::TypeRegistry::Add<KorvalConsent>();
  engine::TypeRegistry::Add<KorvalProductAnalytics>();
  engine::TypeRegistry::Add<KorvalMobileAnalytics>();
  engine::TypeRegistry::Add<KorvalSocialSdk>();
  engine::TypeRegistry::Add<KorvalAttribution>();
  engine::TypeRegistry::Add<KorvalMediation>();
}
}  // namespace korval
