/*
 * Builds the two keyed tables that the boot steps use: one is read for progress events, the other
 * is written with step durations. Lookup goes by key and throws when a row is absent, so each key
 * the boot uses needs a row here. Add does not check for duplicates; a second row with the same
 * key would never be found.
 */
#include "sdk/core/boot/boot_tables.h"

namespace korval {

LoadingDictionary MakeLoadingDictionary() {
  using K = LoadingDictionaryKey;
  LoadingDictionary d;
  d.Add(K::InitializationStart, {5, "Initialization - Start"});
  d.Add(K::PrivacyStart, {10, "Privacy - Start"});
  d.Add(K::PrivacyGdprStart, {15, "Privacy - GDPR - Start"});
  d.Add(K::PrivacyGdprEnd, {20, "Privacy - GDPR - End"});
  d.Add(K::PrivacyAttStart, {25, "Privacy - ATT - Start"});
  d.Add(K::PrivacyAttEnd, {30, "Privacy - ATT - End"});
  d.Add(K::PrivacyEnd, {35, "Privacy - End"});
  d.Add(K::SocialsStart, {40, "Socials - Start"});
  d.Add(K::SocialsEnd, {45, "Socials - End"});
  d.Add(K::KorvalyticsStart, {50, "Korvalytics - Start"});
  // Remote config runs inside the Korvalytics step, so its 55 and 60 must lie between that step's
  // 50 and 65.
  d.Add(K::RemoteConfigStart, {55, "Remote Config - Start"});
  d.Add(K::RemoteConfigEnd, {60, "Remote Config - End"});
  d.Add(K::KorvalyticsEnd, {65, "Korvalytics - End"});
  d.Add(K::AnalyticsStart, {70, "Analytics - Start"});
  d.Add(K::AnalyticsEnd, {75, "Analytics - End"});
  d.Add(K::AttributionStart, {80, "Attribution - Start"});
  d.Add(K::AttributionEnd, {85, "Attribution - End"});
  d.Add(K::MediationStart, {90, "Mediation - Start"});
  d.Add(K::MediationEnd, {95, "Mediation - End"});
  d.Add(K::InitializationEnd, {100, "Initialization - End"});
  return d;
}

StopwatchDictionary MakeStopwatchDictionary() {
  using K = StopwatchDictionaryKey;
  StopwatchDictionary d;
  for (K key : {K::Initialization, K::Privacy, K::PrivacyGdpr, K::PrivacyAtt, K::Socials, K::Korvalytics,
                K::RemoteConfig, K::Analytics, K::Attribution, K::Mediation})
    d.Add(key, {});
  return d;
}

}  // namespace korval
