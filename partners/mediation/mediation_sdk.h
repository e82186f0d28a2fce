#pragma once
// Stand-in of the ad-mediation SDK: privacy settings and the SDK key, initialisation answered by
// OnSdkInitializedEvent with the country code, banners, and interstitial and rewarded ads that are
// loaded, checked for readiness and shown. Each ad unit follows a script that a test sets (how its
// load ends, which events a show raises); every event goes through the deliverer under the name
// "<Format>.<Event>" ("Rewarded.OnAdReceivedRewardEvent", "Sdk.OnSdkInitializedEvent"). Every
// call is recorded.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"
#include "partners/common/delivery.h"
#include "partners/common/partner_event.h"
#include "partners/mediation/mediation_types.h"

namespace partners {

using AdEvent = PartnerEvent<std::string, AdInfo>;
using AdErrorEvent = PartnerEvent<std::string, ErrorInfo>;
// The ad information is absent when the SDK has none for the failure.
using AdDisplayErrorEvent = PartnerEvent<std::string, ErrorInfo, std::optional<AdInfo>>;
using AdCreativeIdEvent = PartnerEvent<std::string, std::string, AdInfo>;
using AdRewardEvent = PartnerEvent<std::string, Reward, AdInfo>;

struct BannerEvents {
  AdEvent OnAdLoadedEvent;
  AdErrorEvent OnAdLoadFailedEvent;
  AdEvent OnAdClickedEvent;
  AdEvent OnAdRevenuePaidEvent;
  AdCreativeIdEvent OnAdReviewCreativeIdGeneratedEvent;
  AdEvent OnAdExpandedEvent;
  AdEvent OnAdCollapsedEvent;
  void Clear();
};

struct FullscreenAdEvents {
  AdEvent OnAdLoadedEvent;
  AdErrorEvent OnAdLoadFailedEvent;
  AdEvent OnAdDisplayedEvent;
  AdDisplayErrorEvent OnAdDisplayFailedEvent;
  AdEvent OnAdClickedEvent;
  AdEvent OnAdRevenuePaidEvent;
  AdCreativeIdEvent OnAdReviewCreativeIdGeneratedEvent;
  AdEvent OnAdHiddenEvent;
  void Clear();
};

struct RewardedAdEvents : FullscreenAdEvents {
  AdRewardEvent OnAdReceivedRewardEvent;
  void Clear();
};

// One step of a scripted show, raised in the script's order.
enum class ShowStep { Displayed, DisplayFailed, DisplayFailedWithoutInfo, Clicked, Revenue, CreativeId, Reward, Hidden };

struct AdScript {
  enum class Load { Loads, Fails, NeverAnswers };
  Load load = Load::Loads;
  ErrorInfo loadError{ErrorCode::NoFill, "No fill", "no network had an ad", WaterfallInfo{"Default Waterfall", "control", 90, {}}};
  // Empty: the show never answers. Unset: displayed, revenue, (reward,) hidden.
  std::optional<std::vector<ShowStep>> show;
  ErrorInfo displayError{ErrorCode::AdDisplayFailed, "Display failed", "the network failed to show", WaterfallInfo{"Default Waterfall", "control", 120, {}}};
  Reward reward{"coins", 1};
  std::optional<AdInfo> info;  // unset: DefaultAdInfo
};

class MediationSdk {
 public:
  static MediationSdk& Instance();

  // An ad of a three-network waterfall: the first network loaded, the second failed, the third
  // was not attempted.
  static AdInfo DefaultAdInfo(const std::string& adUnit, const std::string& format);

  void SetUserId(const std::string& id);
  void SetHasUserConsent(bool consent);
  void SetDoNotSell(bool doNotSell);
  void SetSdkKey(const std::string& key);
  void InitializeSdk();
  [[nodiscard]] SdkConfiguration GetSdkConfiguration() const { return {countryCode}; }

  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color);
  // Creates the banner and starts loading it (its script's load).
  void CreateBanner(const std::string& adUnit, BannerPosition position);
  void ShowBanner(const std::string& adUnit);
  void DestroyBanner(const std::string& adUnit);

  [[nodiscard]] bool IsInterstitialReady(const std::string& adUnit);
  void LoadInterstitial(const std::string& adUnit);
  void ShowInterstitial(const std::string& adUnit);
  [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnit);
  void LoadRewardedAd(const std::string& adUnit);
  void ShowRewardedAd(const std::string& adUnit, const std::string& placement);

  PartnerEvent<SdkConfiguration> OnSdkInitializedEvent;
  BannerEvents banner;
  FullscreenAdEvents interstitial;
  RewardedAdEvents rewarded;

  // ---- What a test shapes, and the state ----
  std::map<std::string, AdScript> scripts;  // by ad unit; a unit without one loads and shows fine
  std::string countryCode = "US";
  std::atomic<bool> initialized = false;  // set where the initialised event is delivered
  std::string userId;
  bool hasUserConsent = false;
  bool doNotSell = false;
  std::string sdkKey;  // never logged
  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    bool shown = false;
    engine::Color background;
    std::map<std::string, std::string> extraParameters;
  };
  std::map<std::string, Banner> banners;  // live banners by ad unit
  // Loaded and not yet shown; the load's event may set it on another thread.
  [[nodiscard]] bool IsReady(const std::string& adUnit) const;
  int adsShown = 0;

  Deliverer delivery;
  CallRecord record;
  void Reset();

 private:
  MediationSdk() = default;
  friend MediationSdk& ProcessWide<MediationSdk>(const char*);
  AdScript ScriptOf(const std::string& adUnit) const;
  AdInfo InfoOf(const std::string& adUnit, const std::string& format, const std::string& placement = {}) const;
  void Load(const std::string& adUnit, const char* format, FullscreenAdEvents& events, const char* prefix);
  void Show(const std::string& adUnit, const std::string& placement, const char* format, FullscreenAdEvents& events,
            const char* prefix, RewardedAdEvents* rewardedEvents);
  // Banner settings made before the banner is created, by ad unit.
  std::map<std::string, std::map<std::string, std::string>> bannerExtras_;
  std::map<std::string, engine::Color> bannerBackgrounds_;
  void SetReady(const std::string& adUnit, bool ready);
  mutable std::mutex readyMutex_;
  std::map<std::string, bool> ready_;
};

}  // namespace partners
