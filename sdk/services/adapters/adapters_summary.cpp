/*
 * Builds a one-line status text for six partner integrations. Each helper first looks for its
 * adapter in the scene, inactive objects included, and returns a short phrase early when the
 * adapter is missing or the integration is not ready. Readiness comes from the adapter for
 * consent, mobile analytics and mediation, and from the partner SDK's shared instance for the
 * other three. DescribeAdapters calls the helpers and joins their phrases.
 */
#include "sdk/services/adapters/adapters_summary.h"

#include "engine/core/find.h"
#include "partners/attribution/attribution_sdk.h"
#include "partners/mediation/mediation_sdk.h"
#include "partners/mobile_analytics/mobile_analytics.h"
#include "partners/product_analytics/product_analytics.h"
#include "partners/social/social_sdk.h"
#include "sdk/services/adapters/attribution/korval_attribution.h"
#include "sdk/services/adapters/consent/korval_consent.h"
#include "sdk/services/adapters/mediation/korval_mediation.h"
#include "sdk/services/adapters/mobile_analytics/korval_mobile_analytics.h"
#include "sdk/services/adapters/product_analytics/korval_product_analytics.h"
#include "sdk/services/adapters/social/korval_social_sdk.h"

namespace korval {
namespace {

std::string Count(size_t n, const char* what) { return std::to_string(n) + " " + what; }

std::string Consent() {
  const KorvalConsent* adapter = engine::FindObjectOfType<KorvalConsent>(true);
  if (!adapter) return "no consent adapter";
  // Answered before counting, so that consent not yet obtained reads differently from consent
  // given to 0 services.
  if (!adapter->initializedGdpr()) return "consent not obtained (every integration runs without it)";
  size_t given = 0;
  // Adds one for each service whose status is set: two set out of three gives "consent stored for
  // 2 of 3 services".
  for (const auto& c : adapter->consents()) given += c.status ? 1 : 0;
  return "consent stored for " + std::to_string(given) + " of " + Count(adapter->consents().size(), "services");
}

std::string Social() {
  // Only the adapter's presence matters here; the details below come from the SDK instance.
  if (!engine::FindObjectOfType<KorvalSocialSdk>(true)) return "no social-network adapter";
  const partners::SocialSdk& sdk = partners::SocialSdk::Instance();
  if (!sdk.IsInitialized()) return "social network not initialised";
  return std::string("social network initialised, app activated ") + std::to_string(sdk.activations) +
         (sdk.activations == 1 ? " time" : " times") + ", automatic events " + (sdk.autoLogAppEvents ? "on" : "off");
}

std::string ProductAnalytics() {
  if (!engine::FindObjectOfType<KorvalProductAnalytics>(true)) return "no product-analytics adapter";
  const partners::ProductAnalytics& sdk = partners::ProductAnalytics::Instance();
  if (!sdk.initialized) return "product analytics not initialised";
  // The explicit std::string is needed because the literal and the chosen phrase are both
  // character pointers, which + cannot join. Submitted and suppressed events are counted apart,
  // whatever the submission switch says now.
  return std::string("product analytics initialised ") + (sdk.keysGiven ? "with its keys" : "without keys") +
         ", submission " + (sdk.submissionEnabled ? "on" : "off") +
         " (" + Count(sdk.submitted.size(), "events submitted") + ", " + Count(sdk.suppressed.size(), "suppressed") +
         ")";
}

std::string MobileAnalytics() {
  const KorvalMobileAnalytics* adapter = engine::FindObjectOfType<KorvalMobileAnalytics>(true);
  if (!adapter) return "no mobile-analytics adapter";
  if (!adapter->initialized()) return "mobile analytics not ready (events dropped)";
  const partners::MobileAnalytics& sdk = partners::MobileAnalytics::Instance();
  // Ready and collecting are separate states: the adapter can be initialised while the SDK's
  // collection is off, and the text then shows both.
  return std::string("mobile analytics ready with collection ") + (sdk.collectionEnabled ? "on" : "off") + " (" +
         Count(sdk.logged.size(), "events collected") + ")";
}

std::string Attribution() {
  if (!engine::FindObjectOfType<KorvalAttribution>(true)) return "no attribution adapter";
  const partners::AttributionSdk& sdk = partners::AttributionSdk::Instance();
  if (!sdk.started) return "attribution not started";
  // With a key, a user who is not anonymised and a listener, this reads "attribution started with
  // its key, with the user id, listening for conversion data". Without a listener the last part is
  // left out.
  return std::string("attribution started ") + (sdk.hasDevKey ? "with its key" : "without a key") +
         (sdk.anonymized ? ", the user anonymised" : ", with the user id") +
         (sdk.hasListener ? ", listening for conversion data" : "");
}

std::string Mediation() {
  const KorvalMediation* adapter = engine::FindObjectOfType<KorvalMediation>(true);
  if (!adapter) return "no mediation adapter";
  if (!adapter->initialized()) return "mediation not initialised (ads unavailable)";
  const partners::MediationSdk& sdk = partners::MediationSdk::Instance();
  // Only whether the key is empty is reported, so the key itself stays out of the text. The
  // country comes from the adapter, the ad and banner figures from the SDK.
  return "mediation initialised " + std::string(sdk.sdkKey.empty() ? "without an SDK key" : "with its SDK key") +
         " in country " + adapter->countryCode() + " (" + Count(size_t(sdk.adsShown), "ads shown") +
         ", " + (sdk.banners.empty() ? "no banner" : "a banner") + ")";
}

}  // namespace

// Semicolons separate the partners because the phrases use commas and brackets themselves. A
// further partner needs a helper and a term in this chain.
std::string DescribeAdapters() {
  return "SDK partners: " + Consent() + "; " + Social() + "; " + ProductAnalytics() + "; " + MobileAnalytics() + "; " +
         Attribution() + "; " + Mediation() + ".";
}

}  // namespace korval
