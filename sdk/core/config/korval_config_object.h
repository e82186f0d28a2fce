#pragma once
// The SDK's configuration asset: the switches, keys and identifiers of its own analytics service
// and of the other firms' SDKs. Authored as content/assets/sdk/KorvalConfig.asset.json, committed
// with empty keys and tokens; real ones come from a local overlay (korval_config_overlay.h).
#include <optional>
#include <string>

#include "engine/core/content.h"

namespace korval {

// A plain copy of 31 of the asset's values, for tools that fill, export or reset the asset.
struct KorvalConfig {
  std::optional<bool> korvalytics_isEnabled;
  std::string consent_settingsId;
  std::optional<bool> consent_isGeoRuleset;
  std::string attributionAlt_appToken;
  std::string attributionAlt_firstLaunchEventToken;
  std::string attribution_devKey;
  std::string attribution_iosAppId;
  std::string mediationAlt_appKeyAndroid;
  std::string mediationAlt_appKeyIos;
  std::optional<bool> mediationAlt_enableAdNetwork;
  std::string mediationAlt_adNetworkAppIdAndroid;
  std::string mediationAlt_adNetworkAppIdIos;
  std::string mobileAnalytics_servicesJson;
  std::string mobileAnalytics_servicesPlist;
  std::string productAnalytics_androidSecretKey;
  std::string productAnalytics_androidGameKey;
  std::string productAnalytics_iosSecretKey;
  std::string productAnalytics_iosGameKey;
  std::string mediation_adUnitIosRewarded;
  std::string mediation_adUnitIosInterstitial;
  std::string mediation_adUnitIosBanner;
  std::string mediation_adUnitAndroidRewarded;
  std::string mediation_adUnitAndroidInterstitial;
  std::string mediation_adUnitAndroidBanner;
  std::string mediation_sdkKey;
  std::optional<bool> mediation_enableAdNetwork;
  std::string mediation_adNetworkAppIdAndroid;
  std::string mediation_adNetworkAppIdIos;
  std::string social_appName;
  std::string social_clientToken;
  std::string social_appId;

  friend bool operator==(const KorvalConfig&, const KorvalConfig&) = default;
};

// Fields are stored in content under their names with a leading underscore
// ("_korvalytics_gameId"). Grouped per integration, in this order.
class KorvalConfigObject : public engine::Asset {
  ENGINE_OBJECT(KorvalConfigObject, engine::Asset)
 public:
  KorvalConfigObject() = default;

  // Analytics service.
  std::string korvalytics_gameId;
  bool korvalytics_isEnabled = false;
  bool korvalytics_debugMode = false;
  // Consent.
  std::string consent_settingsId;
  bool consent_isGeoRuleset = false;
  bool consent_debugMode = false;
  // Second attribution SDK.
  std::string attributionAlt_appToken;
  std::string attributionAlt_firstLaunchEventToken;
  bool attributionAlt_debugMode = false;
  // Install attribution.
  std::string attribution_devKey;
  std::string attribution_iosAppId;
  bool attribution_getConversionData = true;
  bool attribution_debugMode = false;
  // Second ad-mediation SDK.
  std::string mediationAlt_appKeyAndroid;
  std::string mediationAlt_appKeyIos;
  bool mediationAlt_enableAdNetwork = false;
  std::string mediationAlt_adNetworkAppIdAndroid;
  std::string mediationAlt_adNetworkAppIdIos;
  // Mobile analytics.
  std::string mobileAnalytics_servicesJson;
  std::string mobileAnalytics_servicesPlist;
  // Product analytics.
  std::string productAnalytics_androidSecretKey;
  std::string productAnalytics_androidGameKey;
  std::string productAnalytics_iosSecretKey;
  std::string productAnalytics_iosGameKey;
  // Ad mediation.
  std::string mediation_adUnitIosRewarded;
  std::string mediation_adUnitIosInterstitial;
  std::string mediation_adUnitIosBanner;
  std::string mediation_adUnitAndroidRewarded;
  std::string mediation_adUnitAndroidInterstitial;
  std::string mediation_adUnitAndroidBanner;
  std::string mediation_sdkKey;
  bool mediation_enableAdNetwork = false;
  std::string mediation_adNetworkAppIdAndroid;
  std::string mediation_adNetworkAppIdIos;
  // Social network.
  std::string social_appName;
  std::string social_clientToken;
  std::string social_appId;

  void SetKorvalyticsGameId(std::string gameId) { korvalytics_gameId = std::move(gameId); }
  // The 31 shared values; each switch is present with the asset's value.
  [[nodiscard]] KorvalConfig ToKorvalConfig() const;
  // Copies the 31 shared values in; an absent switch is stored as false. The game id, the four
  // debug switches and attribution_getConversionData keep their values.
  void FromKorvalConfig(const KorvalConfig& config);
  // Empties the game id and the 31 shared values; the debug switches and
  // attribution_getConversionData keep their values.
  void Clear();

  void Reflect(engine::Visitor& v) override;
};

// Registers the configuration asset type. Call once at start-up.
void RegisterConfigTypes();

}  // namespace korval
