#pragma once
// KorvalMediation: the facade's mediation operations on the ad-mediation SDK. It initialises the
// SDK in the boot's mediation step, keeps the banner in the wanted state, answers every readiness
// and show request with exactly one success or failure, and reports ad revenue and rewarded-ad
// display outcomes to the analytics service and ad revenue to the attribution adapter. The SDK's
// callbacks are handled on the main thread, whichever thread they arrive on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "partners/mediation/mediation_sdk.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/facade/third_party_sdk.h"

namespace korval {

class KorvalMediation : public engine::Behaviour, public IKorvalThirdPartySdkAsyncInitialization {
  ENGINE_OBJECT(KorvalMediation, engine::Behaviour)
 public:
  static constexpr const char* kTemplateId = "fHczTMzX8";
  static constexpr const char* kFailsafeText =
      "Manually failing as a failsafe, as we received ad hidden event before others, which is an unexpected "
      "behaviour; but can happen sometimes";

  // Real seconds the SDK may take to report its initialisation; after that ads are unavailable
  // until it does.
  float initializeTimeoutSeconds = 10;
  // Real seconds a load may take before its request is answered with a failure.
  float loadTimeoutSeconds = 30;

  engine::Routine InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;
  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateId; }
  // Not supported: the SDK initialises through InitializeAsync. Throws std::logic_error.
  void Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;

  void ShowBanner();
  void DestroyBanner();
  void HasInterstitial(SuccessCallback onSuccess, FailCallback onFail);
  void ShowInterstitial(SuccessCallback onSuccess, FailCallback onFail);
  void HasRewarded(SuccessCallback onSuccess, FailCallback onFail);
  void ShowRewarded(const std::string& placement, SuccessCallback onSuccess, FailCallback onFail);

  [[nodiscard]] bool initialized() const { return _initialized; }
  [[nodiscard]] bool hasConsent() const { return _hasConsent; }
  [[nodiscard]] const std::string& countryCode() const { return _countryCode; }
  [[nodiscard]] bool bannerWanted() const { return _bannerWanted; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  struct PendingPair {
    SuccessCallback onSuccess;
    FailCallback onFail;
    bool set = false;
  };
  // One full-screen format: its ad unit and its two pending answers.
  struct Format {
    const char* name;  // "Interstitial" or "Rewarded"
    std::string adUnit;
    PendingPair load, show;
    uint64_t loadRequest = 0;  // which load a time-out belongs to
  };
  using AdInfo = partners::AdInfo;
  using ErrorInfo = partners::ErrorInfo;

  template <class... Args>
  void Listen(partners::PartnerEvent<Args...>& event, void (KorvalMediation::*handler)(const Args&...), bool keep = false);

  void HasAd(Format& format, SuccessCallback onSuccess, FailCallback onFail);
  void ShowAd(Format& format, const std::string* placement, SuccessCallback onSuccess, FailCallback onFail);
  [[nodiscard]] bool IsReady(const Format& format) const;
  engine::Routine LoadTimeout(Format* format, uint64_t request);
  void OnLoaded(Format& format);
  void OnLoadFailed(Format& format, const ErrorInfo& error);
  static void Succeed(PendingPair& pair);
  static void Fail(PendingPair& pair, const std::string& error);
  void OnRevenue(const char* format, const AdInfo& info);
  void Log(const std::string& line) const;

  void OnSdkInitializedEvent(const partners::SdkConfiguration& configuration);
  void OnAdLoadedEventBanner(const std::string& adUnit, const AdInfo& info);
  void OnAdLoadFailedEventBanner(const std::string& adUnit, const ErrorInfo& error);
  void OnAdClickedEventBanner(const std::string& adUnit, const AdInfo& info);
  void OnAdRevenuePaidEventBanner(const std::string& adUnit, const AdInfo& info);
  void OnAdReviewCreativeIdGeneratedEventBanner(const std::string& adUnit, const std::string& creativeId, const AdInfo& info);
  void OnAdExpandedEventBanner(const std::string& adUnit, const AdInfo& info);
  void OnAdCollapsedEventBanner(const std::string& adUnit, const AdInfo& info);
  void OnAdLoadedEventInterstitial(const std::string& adUnit, const AdInfo& info);
  void OnAdLoadFailedEventInterstitial(const std::string& adUnit, const ErrorInfo& error);
  void OnAdDisplayedEventInterstitial(const std::string& adUnit, const AdInfo& info);
  void OnAdDisplayFailedEventInterstitial(const std::string& adUnit, const ErrorInfo& error, const std::optional<AdInfo>& info);
  void OnAdClickedEventInterstitial(const std::string& adUnit, const AdInfo& info);
  void OnAdRevenuePaidEventInterstitial(const std::string& adUnit, const AdInfo& info);
  void OnAdReviewCreativeIdGeneratedEventInterstitial(const std::string& adUnit, const std::string& creativeId,
                                                      const AdInfo& info);
  void OnAdHiddenEventInterstitial(const std::string& adUnit, const AdInfo& info);
  void OnAdLoadedEventRewarded(const std::string& adUnit, const AdInfo& info);
  void OnAdLoadFailedEventRewarded(const std::string& adUnit, const ErrorInfo& error);
  void OnAdDisplayedEventRewarded(const std::string& adUnit, const AdInfo& info);
  void OnAdDisplayFailedEventRewarded(const std::string& adUnit, const ErrorInfo& error, const std::optional<AdInfo>& info);
  void OnAdClickedEventRewarded(const std::string& adUnit, const AdInfo& info);
  void OnAdRevenuePaidEventRewarded(const std::string& adUnit, const AdInfo& info);
  void OnAdReviewCreativeIdGeneratedEventRewarded(const std::string& adUnit, const std::string& creativeId,
                                                  const AdInfo& info);
  void OnAdReceivedRewardEventRewarded(const std::string& adUnit, const partners::Reward& reward, const AdInfo& info);
  void OnAdHiddenEventRewarded(const std::string& adUnit, const AdInfo& info);

  bool _hasConsent = false;
  bool _initialized = false;
  std::string _sdkKey;  // never logged
  std::string _adUnitIdBanner;
  Format _interstitial{"Interstitial", {}, {}, {}, 0};
  Format _rewarded{"Rewarded", {}, {}, {}, 0};
  std::string _countryCode;
  // The banner follows what was last asked for: one banner however often it is shown, and none
  // shown after a destroy.
  bool _bannerWanted = false;
  bool _bannerCreated = false;
  std::vector<std::function<void()>> _unsubscribe;  // undone in the disable step
  std::function<void()> _unsubscribeInitialized;    // kept until destruction
};

}  // namespace korval
