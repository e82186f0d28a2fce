/*
 * Converts the configuration asset to and from its plain copy, resets it and describes its fields
 * to the engine's visitors. ForShared pairs each shared asset field with its counterpart in
 * KorvalConfig, and the callers pass two small functions, one for strings and one for switches,
 * that decide in which direction a pair is copied. Clear is built on FromKorvalConfig with an
 * empty copy. Reflect is a separate and longer list, since it also covers the fields that
 * KorvalConfig does not have.
 */
#include "sdk/core/config/korval_config_object.h"

namespace korval {

namespace {

// One place lists the 31 shared values, so the three conversions cannot drift apart.
template <class Asset, class Config, class Str, class Flag>
void ForShared(Asset& a, Config& c, Str&& str, Flag&& flag) {
  // The asset's field comes first in each pair, whichever way the copy goes. Switches need a
  // function of their own because the asset holds a plain bool and the copy an optional one. A
  // value left out of this list is skipped by export, import and reset alike.
  flag(a.korvalytics_isEnabled, c.korvalytics_isEnabled);
  str(a.consent_settingsId, c.consent_settingsId);
  flag(a.consent_isGeoRuleset, c.consent_isGeoRuleset);
  str(a.attributionAlt_appToken, c.attributionAlt_appToken);
  str(a.attributionAlt_firstLaunchEventToken, c.attributionAlt_firstLaunchEventToken);
  str(a.attribution_devKey, c.attribution_devKey);
  str(a.attribution_iosAppId, c.attribution_iosAppId);
  str(a.mediationAlt_appKeyAndroid, c.mediationAlt_appKeyAndroid);
  str(a.mediationAlt_appKeyIos, c.mediationAlt_appKeyIos);
  flag(a.mediationAlt_enableAdNetwork, c.mediationAlt_enableAdNetwork);
  str(a.mediationAlt_adNetworkAppIdAndroid, c.mediationAlt_adNetworkAppIdAndroid);
  str(a.mediationAlt_adNetworkAppIdIos, c.mediationAlt_adNetworkAppIdIos);
  str(a.mobileAnalytics_servicesJson, c.mobileAnalytics_servicesJson);
  str(a.mobileAnalytics_servicesPlist, c.mobileAnalytics_servicesPlist);
  str(a.productAnalytics_androidSecretKey, c.productAnalytics_androidSecretKey);
  str(a.productAnalytics_androidGameKey, c.productAnalytics_androidGameKey);
  str(a.productAnalytics_iosSecretKey, c.productAnalytics_iosSecretKey);
  str(a.productAnalytics_iosGameKey, c.productAnalytics_iosGameKey);
  str(a.mediation_adUnitIosRewarded, c.mediation_adUnitIosRewarded);
  str(a.mediation_adUnitIosInterstitial, c.mediation_adUnitIosInterstitial);
  str(a.mediation_adUnitIosBanner, c.mediation_adUnitIosBanner);
  str(a.mediation_adUnitAndroidRewarded, c.mediation_adUnitAndroidRewarded);
  str(a.mediation_adUnitAndroidInterstitial, c.mediation_adUnitAndroidInterstitial);
  str(a.mediation_adUnitAndroidBanner, c.mediation_adUnitAndroidBanner);
  str(a.mediation_sdkKey, c.mediation_sdkKey);
  flag(a.mediation_enableAdNetwork, c.mediation_enableAdNetwork);
  str(a.mediation_adNetworkAppIdAndroid, c.mediation_adNetworkAppIdAndroid);
  str(a.mediation_adNetworkAppIdIos, c.mediation_adNetworkAppIdIos);
  str(a.social_appName, c.social_appName);
  str(a.social_clientToken, c.social_clientToken);
  str(a.social_appId, c.social_appId);
}

}  // namespace

KorvalConfig KorvalConfigObject::ToKorvalConfig() const {
  KorvalConfig config;
  // The asset is const here, so Asset is deduced as a const type and these functions can write to
  // the copy alone.
  ForShared(*this, config, [](const std::string& a, std::string& c) { c = a; },
            [](const bool& a, std::optional<bool>& c) { c = a; });
  return config;
}

// This is a full overwrite and not a merge: an empty string in the copy empties the asset's
// string, and an absent switch turns a true one off. To change one value, start from
// ToKorvalConfig, edit that copy and pass it back. An absent switch does not survive the round
// trip: it is stored as false and comes back as a present false, so the two copies compare
// unequal.
void KorvalConfigObject::FromKorvalConfig(const KorvalConfig& config) {
  ForShared(*this, config, [](std::string& a, const std::string& c) { a = c; },
            [](bool& a, const std::optional<bool>& c) { a = c.value_or(false); });
}

void KorvalConfigObject::Clear() {
  // The game id has no counterpart in KorvalConfig, so the copy below cannot reset it.
  korvalytics_gameId.clear();
  // A default copy has empty strings and absent switches, which FromKorvalConfig turns into empty
  // strings and false.
  const KorvalConfig empty;
  FromKorvalConfig(empty);
}

// The names given here are the keys in stored content and also the ones the overlay loader
// accepts, so renaming one makes overlay files that use the old name fail to load. A new field
// needs a line here, and one in ForShared if it is to be shared. The overlay loader knows only
// string and bool fields.
void KorvalConfigObject::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("_korvalytics_gameId", korvalytics_gameId);
  v.Field("_korvalytics_isEnabled", korvalytics_isEnabled);
  v.Field("_korvalytics_debugMode", korvalytics_debugMode);
  v.Field("_consent_settingsId", consent_settingsId);
  v.Field("_consent_isGeoRuleset", consent_isGeoRuleset);
  v.Field("_consent_debugMode", consent_debugMode);
  v.Field("_attributionAlt_appToken", attributionAlt_appToken);
  v.Field("_attributionAlt_firstLaunchEventToken", attributionAlt_firstLaunchEventToken);
  v.Field("_attributionAlt_debugMode", attributionAlt_debugMode);
  v.Field("_attribution_devKey", attribution_devKey);
  v.Field("_attribution_iosAppId", attribution_iosAppId);
  // Like the game id and the debug switches, this is reachable through content and an overlay file
  // but not through KorvalConfig.
  v.Field("_attribution_getConversionData", attribution_getConversionData);
  v.Field("_attribution_debugMode", attribution_debugMode);
  v.Field("_mediationAlt_appKeyAndroid", mediationAlt_appKeyAndroid);
  v.Field("_mediationAlt_appKeyIos", mediationAlt_appKeyIos);
  v.Field("_mediationAlt_enableAdNetwork", mediationAlt_enableAdNetwork);
  v.Field("_mediationAlt_adNetworkAppIdAndroid", mediationAlt_adNetworkAppIdAndroid);
  v.Field("_mediationAlt_adNetworkAppIdIos", mediationAlt_adNetworkAppIdIos);
  v.Field("_mobileAnalytics_servicesJson", mobileAnalytics_servicesJson);
  v.Field("_mobileAnalytics_servicesPlist", mobileAnalytics_servicesPlist);
  v.Field("_productAnalytics_androidSecretKey", productAnalytics_androidSecretKey);
  v.Field("_productAnalytics_androidGameKey", productAnalytics_androidGameKey);
  v.Field("_productAnalytics_iosSecretKey", productAnalytics_iosSecretKey);
  v.Field("_productAnalytics_iosGameKey", productAnalytics_iosGameKey);
  v.Field("_mediation_adUnitIosRewarded", mediation_adUnitIosRewarded);
  v.Field("_mediation_adUnitIosInterstitial", mediation_adUnitIosInterstitial);
  v.Field("_mediation_adUnitIosBanner", mediation_adUnitIosBanner);
  v.Field("_mediation_adUnitAndroidRewarded", mediation_adUnitAndroidRewarded);
  v.Field("_mediation_adUnitAndroidInterstitial", mediation_adUnitAndroidInterstitial);
  v.Field("_mediation_adUnitAndroidBanner", mediation_adUnitAndroidBanner);
  v.Field("_mediation_sdkKey", mediation_sdkKey);
  v.Field("_mediation_enableAdNetwork", mediation_enableAdNetwork);
  v.Field("_mediation_adNetworkAppIdAndroid", mediation_adNetworkAppIdAndroid);
  v.Field("_mediation_adNetworkAppIdIos", mediation_adNetworkAppIdIos);
  v.Field("_social_appName", social_appName);
  v.Field("_social_clientToken", social_clientToken);
  v.Field("_social_appId", social_appId);
}

void RegisterConfigTypes() { engine::TypeRegistry::Add<KorvalConfigObject>(); }

}  // namespace korval
