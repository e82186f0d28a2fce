/*
 * Adds the adapter components and the two analytics components to the engine's type registry,
 * after the partners' own registration has run. The first seven calls are the same as the whole of
 * RegisterAdapterTypes, so a program picks one of the two functions, and an adapter added to one
 * list has to be added to the other to be known in both setups.
 */
#include "sdk/services/register_services_types.h"

#include "engine/core/type_info.h"
#include "partners/register_types.h"
#include "sdk/services/adapters/attribution/korval_attribution.h"
#include "sdk/services/adapters/consent/korval_consent.h"
#include "sdk/services/adapters/mediation/korval_mediation.h"
#include "sdk/services/adapters/mobile_analytics/korval_mobile_analytics.h"
#include "sdk/services/adapters/product_analytics/korval_product_analytics.h"
#include "sdk/services/adapters/social/korval_social_sdk.h"
#include "sdk/services/analytics/korval_korvalytics.h"
#include "sdk/services/analytics/korval_purchase_listener.h"

namespace korval {
void RegisterServicesTypes() {
  partners::RegisterPartnerTypes();
  engine::TypeRegistry::Add<KorvalConsent>();
  engine::TypeRegistry::Add<KorvalProductAnalytics>();
  engine::TypeRegistry::Add<KorvalMobileAnalytics>();
  engine::TypeRegistry::Add<KorvalSocialSdk>();
  engine::TypeRegistry::Add<KorvalAttribution>();
  engine::TypeRegistry::Add<KorvalMediation>();
  engine::TypeRegistry::Add<KorvalKorvalytics>();
  engine::TypeRegistry::Add<KorvalPurchaseListener>();
}
}  // namespace korval
