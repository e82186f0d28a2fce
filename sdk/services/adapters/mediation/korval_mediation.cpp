/*
 * Runs banner, interstitial and rewarded ads through the mediation SDK and reports their revenue.
 * Awake offers the operations to the facade, OnEnable subscribes to the SDK's events, and
 * InitializeAsync sets up the SDK and waits for its initialised event. The full-screen formats
 * share one path: HasAd and ShowAd store the caller's callbacks as a pending pair in the format,
 * and a later SDK event or a timeout takes the pair and answers it once. OnRevenue passes paid
 * events on to analytics and attribution.
 */
#include "sdk/services/adapters/mediation/korval_mediation.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/services/adapters/common/adapter_support.h"

namespace korval {

using engine::Debug;
using partners::MediationSdk;
using Self = KorvalMediation;

namespace {

constexpr const char* kPlatform = "MAX";

// Network name -> latency of every network of the waterfall that loaded.
NetworkLatencies LoadedLatencies(const partners::AdInfo& info) {
  // Networks that failed or were not tried are left out. If A loaded in 120 ms and B failed after
  // 300 ms, the result holds only A with 120. The waterfall's order is kept.
  NetworkLatencies out;
  for (const partners::NetworkResponseInfo& r : info.waterfallInfo.networkResponses)
    if (r.adLoadState == partners::AdLoadState::AdLoaded) out.emplace_back(r.networkName, r.latencyMillis);
  return out;
}

// A template because the revenue slot and the display slot may differ in type while taking the
// same arguments in the same order. The early return also saves building the latency list when
// nobody listens.
template <class Slot>
void ReportAd(const Slot& slot, const partners::AdInfo& info) {
  if (!slot.IsBound()) return;
  slot.Invoke(kPlatform, info.adFormat, info.adUnitIdentifier, info.placement, info.revenue, info.revenuePrecision,
              info.networkName, info.networkPlacement, info.dspName, info.creativeIdentifier, info.waterfallInfo.name,
              info.waterfallInfo.testName, info.waterfallInfo.latencyMillis, LoadedLatencies(info));
}

// This "<code name> : <description>" text is what the game's fail callback receives when a load or
// a display fails.
std::string ErrorText(const partners::ErrorInfo& error) {
  return std::string(partners::ErrorCodeName(error.code)) + " : " + error.adLoadFailureInfo;
}

}  // namespace

void KorvalMediation::Awake() {
  Korval::ActionMediationInitAsync.Bind(this, &Self::InitializeAsync);
  Korval::ActionMediationShowBanner.Bind(this, &Self::ShowBanner);
  Korval::ActionMediationDestroyBanner.Bind(this, &Self::DestroyBanner);
  Korval::ActionMediationHasInterstitial.Bind(this, &Self::HasInterstitial);
  Korval::ActionMediationShowInterstitial.Bind(this, &Self::ShowInterstitial);
  Korval::ActionMediationHasRewarded.Bind(this, &Self::HasRewarded);
  Korval::ActionMediationShowRewarded.Bind(this, &Self::ShowRewarded);
}

// Subscribes a handler and stores the step that undoes it. The arguments are copied into the work
// because it may run in a later frame, after the event's own call has returned. The Ref drops work
// for an adapter that is gone. The undo step refers to the event itself, so the event must outlive
// the subscription; those passed in OnEnable belong to the SDK instance.
template <class... Args>
void KorvalMediation::Listen(partners::PartnerEvent<Args...>& event, void (Self::*handler)(const Args&...), bool keep) {
  const engine::Ref<Self> self = this;
  const uint64_t id = event.Subscribe([self, handler](const Args&... args) {
    OnMainThread(self, [handler, args...](Self& m) { (m.*handler)(args...); });
  });
  std::function<void()> undo = [&event, id] { event.Unsubscribe(id); };
  // A kept subscription has its own place, so that OnDisable, which undoes the whole list, does
  // not touch it.
  if (keep)
    _unsubscribeInitialized = std::move(undo);
  else
    _unsubscribe.push_back(std::move(undo));
}

void KorvalMediation::OnEnable() {
  MediationSdk& sdk = MediationSdk::Instance();
  // The initialised event is subscribed once and survives disabling. Otherwise an SDK that
  // finishes while the component is disabled would leave _initialized false. The test stops a
  // second subscription at the next enable.
  if (!_unsubscribeInitialized) Listen(sdk.OnSdkInitializedEvent, &Self::OnSdkInitializedEvent, true);
  partners::BannerEvents& b = sdk.banner;
  Listen(b.OnAdLoadedEvent, &Self::OnAdLoadedEventBanner);
  Listen(b.OnAdLoadFailedEvent, &Self::OnAdLoadFailedEventBanner);
  Listen(b.OnAdClickedEvent, &Self::OnAdClickedEventBanner);
  Listen(b.OnAdRevenuePaidEvent, &Self::OnAdRevenuePaidEventBanner);
  Listen(b.OnAdReviewCreativeIdGeneratedEvent, &Self::OnAdReviewCreativeIdGeneratedEventBanner);
  Listen(b.OnAdExpandedEvent, &Self::OnAdExpandedEventBanner);
  Listen(b.OnAdCollapsedEvent, &Self::OnAdCollapsedEventBanner);
  partners::FullscreenAdEvents& i = sdk.interstitial;
  Listen(i.OnAdLoadedEvent, &Self::OnAdLoadedEventInterstitial);
  Listen(i.OnAdLoadFailedEvent, &Self::OnAdLoadFailedEventInterstitial);
  Listen(i.OnAdDisplayedEvent, &Self::OnAdDisplayedEventInterstitial);
  Listen(i.OnAdDisplayFailedEvent, &Self::OnAdDisplayFailedEventInterstitial);
  Listen(i.OnAdClickedEvent, &Self::OnAdClickedEventInterstitial);
  Listen(i.OnAdRevenuePaidEvent, &Self::OnAdRevenuePaidEventInterstitial);
  Listen(i.OnAdReviewCreativeIdGeneratedEvent, &Self::OnAdReviewCreativeIdGeneratedEventInterstitial);
  Listen(i.OnAdHiddenEvent, &Self::OnAdHiddenEventInterstitial);
  partners::RewardedAdEvents& r = sdk.rewarded;
  Listen(r.OnAdLoadedEvent, &Self::OnAdLoadedEventRewarded);
  Listen(r.OnAdLoadFailedEvent, &Self::OnAdLoadFailedEventRewarded);
  Listen(r.OnAdDisplayedEvent, &Self::OnAdDisplayedEventRewarded);
  Listen(r.OnAdDisplayFailedEvent, &Self::OnAdDisplayFailedEventRewarded);
  Listen(r.OnAdClickedEvent, &Self::OnAdClickedEventRewarded);
  Listen(r.OnAdRevenuePaidEvent, &Self::OnAdRevenuePaidEventRewarded);
  Listen(r.OnAdReviewCreativeIdGeneratedEvent, &Self::OnAdReviewCreativeIdGeneratedEventRewarded);
  Listen(r.OnAdReceivedRewardEvent, &Self::OnAdReceivedRewardEventRewarded);
  Listen(r.OnAdHiddenEvent, &Self::OnAdHiddenEventRewarded);
}

void KorvalMediation::OnDisable() {
  // The list must be emptied after undoing, or the next enable and disable would run the old steps
  // again.
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void KorvalMediation::OnDestroy() {
  // Ends the one subscription that OnDisable leaves in place.
  if (_unsubscribeInitialized) _unsubscribeInitialized();
  _unsubscribeInitialized = nullptr;
}

void KorvalMediation::Log(const std::string& line) const { Debug::Log(name() + line); }

// Always throws: start-up has to wait over several frames, which this plain call cannot do. The
// facade reaches InitializeAsync through the slot bound in Awake.
void KorvalMediation::Initialize(const GetUserIdFunction&, const GetConsentFunction&, const FlagFunction&,
                                 const FlagFunction&, const FlagFunction&, engine::Transform*) {
  throw std::logic_error(name() + ".Initialize is not supported: the mediation SDK initialises through InitializeAsync");
}

// The hook functions are reference parameters, which a coroutine does not copy. They are therefore
// all used before the first co_await and must not be called after it.
engine::Routine KorvalMediation::InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                                 const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                                 const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction&,
                                                 const FlagFunction&, engine::Transform*) {
  if (InEditor()) co_return;
  const engine::Ref<Self> self = this;
  Log(".Initialize start");
  MediationSdk& sdk = MediationSdk::Instance();
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
  // The user id is requested and set only with consent. Consent and do-not-sell are set in either
  // case, and all of them before InitializeSdk, so the SDK starts with them known.
  if (_hasConsent) sdk.SetUserId(AskUserId(funcPrivacyGetUserId));
  sdk.SetHasUserConsent(_hasConsent);
  sdk.SetDoNotSell(AskFlag(funcPrivacyGetCcpaFlag));
  // The ad units are read once here, and the later load, show and banner calls use these copies.
  if (const KorvalConfigObject* config = Korval::KorvalConfigObject.Get()) {
    _sdkKey = config->mediation_sdkKey;
    _adUnitIdBanner = config->mediation_adUnitAndroidBanner;
    _interstitial.adUnit = config->mediation_adUnitAndroidInterstitial;
    _rewarded.adUnit = config->mediation_adUnitAndroidRewarded;
  } else {
    Debug::LogError(name() + ".Initialize: no configuration asset; the SDK key and ad units are empty");
  }
  sdk.SetSdkKey(_sdkKey);
  sdk.InitializeSdk();
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  // If the SDK reports during InitializeSdk itself, the flag is already set and the loop does not
  // wait at all.
  while (!_initialized) {
    co_await engine::NextFrame{};
    // After each frame the component may have been destroyed, so this test comes before any member
    // is read.
    if (!self) co_return;
    // Giving up ends only the wait. The subscription stays, and a late event still sets
    // _initialized, after which HasAd works normally.
    if (!_initialized && engine::Time::realtimeSinceStartupAsDouble() - started >= initializeTimeoutSeconds) {
      Debug::LogError(name() + ".Initialize end with error: the mediation SDK did not report its initialisation within " +
                      std::to_string(int(initializeTimeoutSeconds)) + " s; ads are unavailable until it does");
      co_return;
    }
  }
  Log(".Initialize end");
}

void KorvalMediation::OnSdkInitializedEvent(const partners::SdkConfiguration& configuration) {
  // Kept for OnRevenue, which sends it as the country of each paid ad.
  _countryCode = configuration.countryCode;
  _initialized = true;
  Log(".OnSdkInitializedEvent");
}

// ---- Banner ----

void KorvalMediation::ShowBanner() {
  if (InEditor()) return;
  Log(".ShowBanner");
  _bannerWanted = true;
  // A second call while the banner exists changes nothing at the SDK; creating it again needs
  // DestroyBanner first.
  if (_bannerCreated) return;
  MediationSdk& sdk = MediationSdk::Instance();
  sdk.SetBannerExtraParameter(_adUnitIdBanner, "adaptive_banner", "false");
  sdk.SetBannerBackgroundColor(_adUnitIdBanner, engine::Color(1, 1, 1, 1));
  _bannerCreated = true;  // before the create: its load may report at once
  sdk.CreateBanner(_adUnitIdBanner, partners::BannerPosition::BottomCenter);
}

void KorvalMediation::DestroyBanner() {
  if (InEditor()) return;
  Log(".DestroyBanner");
  // Cleared even when no banner exists, so a load event still on its way does not show one.
  _bannerWanted = false;
  if (!_bannerCreated) return;
  MediationSdk::Instance().DestroyBanner(_adUnitIdBanner);
  _bannerCreated = false;
}

void KorvalMediation::OnAdLoadedEventBanner(const std::string&, const AdInfo&) {
  if (InEditor()) return;
  Log(".OnAdLoadedEventBanner");
  // The banner appears only here, once its load is reported. Both flags are tested because
  // DestroyBanner may have run between the request and this event.
  if (_bannerWanted && _bannerCreated) MediationSdk::Instance().ShowBanner(_adUnitIdBanner);
}
void KorvalMediation::OnAdLoadFailedEventBanner(const std::string&, const ErrorInfo&) {
  if (!InEditor()) Log(".OnAdLoadFailedEventBanner");
}
void KorvalMediation::OnAdClickedEventBanner(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdClickedEventBanner");
}
void KorvalMediation::OnAdRevenuePaidEventBanner(const std::string&, const AdInfo& info) {
  if (!InEditor()) OnRevenue("Banner", info);
}
void KorvalMediation::OnAdReviewCreativeIdGeneratedEventBanner(const std::string&, const std::string&, const AdInfo&) {
  if (!InEditor()) Debug::Log("KorvalMediation.OnAdReviewCreativeIdGeneratedEventBanner");
}
void KorvalMediation::OnAdExpandedEventBanner(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdExpandedEventBanner");
}
void KorvalMediation::OnAdCollapsedEventBanner(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdCollapsedEventBanner");
}

// ---- Readiness and show, both full-screen formats ----

void KorvalMediation::HasInterstitial(SuccessCallback onSuccess, FailCallback onFail) {
  HasAd(_interstitial, std::move(onSuccess), std::move(onFail));
}
void KorvalMediation::HasRewarded(SuccessCallback onSuccess, FailCallback onFail) {
  HasAd(_rewarded, std::move(onSuccess), std::move(onFail));
}
void KorvalMediation::ShowInterstitial(SuccessCallback onSuccess, FailCallback onFail) {
  // The null placement makes ShowAd take the interstitial branch; a rewarded ad always passes a
  // pointer, even to an empty string.
  ShowAd(_interstitial, nullptr, std::move(onSuccess), std::move(onFail));
}
void KorvalMediation::ShowRewarded(const std::string& placement, SuccessCallback onSuccess, FailCallback onFail) {
  ShowAd(_rewarded, &placement, std::move(onSuccess), std::move(onFail));
}

bool KorvalMediation::IsReady(const Format& format) const {
  MediationSdk& sdk = MediationSdk::Instance();
  // The format is recognised by its address, so callers must pass the member itself; a copy of
  // _rewarded would be treated as an interstitial.
  return &format == &_rewarded ? sdk.IsRewardedAdReady(format.adUnit) : sdk.IsInterstitialReady(format.adUnit);
}

void KorvalMediation::Succeed(PendingPair& pair) {
  // Taken first: the callback may start the next request, which sets a new pair.
  PendingPair taken = std::exchange(pair, {});
  if (taken.set && taken.onSuccess) taken.onSuccess();
}

// Taking the pair out also makes the answer single: a later Succeed or Fail on the same pair finds
// it unset and calls nothing.
void KorvalMediation::Fail(PendingPair& pair, const std::string& error) {
  PendingPair taken = std::exchange(pair, {});
  if (taken.set && taken.onFail) taken.onFail(error);
}

// Answers at once when an ad is ready, else starts a load and leaves the answer to OnLoaded,
// OnLoadFailed or LoadTimeout, whichever comes first. In the editor it reports success without
// touching the SDK.
void KorvalMediation::HasAd(Format& format, SuccessCallback onSuccess, FailCallback onFail) {
  if (InEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  const std::string has = name() + "Has" + format.name;
  Debug::Log(has + " start");
  // Before initialisation no load is requested; the caller gets an error at once and may ask again
  // later.
  if (!_initialized) {
    const std::string error = has + " end error: the mediation SDK is not initialised";
    Debug::LogError(error);
    if (onFail) onFail(error);
    return;
  }
  if (IsReady(format)) {
    format.load = {};
    Debug::Log(has + " end was ready");
    if (onSuccess) onSuccess();
    return;
  }
  // Stored before the load call, because an event raised on the main thread runs its handler at
  // once and must find the callbacks.
  format.load = {std::move(onSuccess), std::move(onFail), true};
  // The number ties a timeout to its own load. If load 1 fails and load 2 starts, the timer of
  // load 1 wakes, sees 2 instead of 1 and stops, so it cannot fail the newer request.
  const uint64_t request = ++format.loadRequest;
  Debug::Log(has + " end loading");
  MediationSdk& sdk = MediationSdk::Instance();
  if (&format == &_rewarded)
    sdk.LoadRewardedAd(format.adUnit);
  else
    sdk.LoadInterstitial(format.adUnit);
  // The load may already have been answered inside the call above, and its callback may even have
  // started another one. A timer is started only if this request is still the one waiting.
  if (format.load.set && format.loadRequest == request) StartRoutine(LoadTimeout(&format, request));
}

engine::Routine KorvalMediation::LoadTimeout(Format* format, uint64_t request) {
  // Waits in real time, so a game paused through its time scale still gets its answer.
  co_await engine::WaitForSecondsRealtime{loadTimeoutSeconds};
  // Ends quietly if the load was answered or a newer one has replaced it.
  if (format->loadRequest != request || !format->load.set) co_return;
  const std::string error = name() + ".OnAdLoadTimeout" + format->name +
                            ": the mediation SDK did not answer the load within " +
                            std::to_string(int(loadTimeoutSeconds)) + " s";
  Debug::LogError(error);
  Fail(format->load, error);
}

// Answers the waiting HasAd call. Without one, as when the timeout has already failed it, the
// event is only logged; the loaded ad is still found by the next IsReady.
void KorvalMediation::OnLoaded(Format& format) {
  Log(std::string(".OnAdLoadedEvent") + format.name);
  Succeed(format.load);
}

void KorvalMediation::OnLoadFailed(Format& format, const ErrorInfo& error) {
  Log(std::string(".OnAdLoadFailedEvent") + format.name + ", code: " + partners::ErrorCodeName(error.code) +
      ", description: " + error.adLoadFailureInfo);
  Fail(format.load, ErrorText(error));
}

// Shows an ad that is already loaded and does not load one itself. The callbacks wait in
// format.show until an event ends the display: hiding for an interstitial, the reward or hiding
// for a rewarded ad, or a display failure for both.
void KorvalMediation::ShowAd(Format& format, const std::string* placement, SuccessCallback onSuccess,
                             FailCallback onFail) {
  if (InEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  const std::string show = name() + ".Show" + format.name;
  Debug::Log(placement ? show + " start, placement: " + *placement : show + " start");
  if (_initialized && IsReady(format)) {
    // Stored before the show call for the same reason as in HasAd: a display failure may be
    // reported during that call.
    format.show = {std::move(onSuccess), std::move(onFail), true};
    MediationSdk& sdk = MediationSdk::Instance();
    if (placement)
      sdk.ShowRewardedAd(format.adUnit, *placement);
    else
      sdk.ShowInterstitial(format.adUnit);
    Debug::Log(show + " end showing");
    return;
  }
  // The same text covers an SDK that is not initialised and an ad that is not ready; in both cases
  // HasAd is the next step.
  const std::string error = show + " end error: you must invoke Has" + format.name + " first!";
  Debug::LogError(error);
  format.show = {};
  if (onFail) onFail(error);
}

// ---- Revenue ----

void KorvalMediation::OnRevenue(const char* format, const AdInfo& info) {
  Log(std::string(".OnAdRevenuePaidEvent") + format + " adInfo: " + info.ToString());
  ReportAd(Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation, info);
  if (Korval::ActionAttributionAdRevenueEventMediation.IsBound())
    Korval::ActionAttributionAdRevenueEventMediation.Invoke(info.networkName, info.revenue, info.adFormat,
                                                            info.adUnitIdentifier, _countryCode, info.placement, "USD");
}

// ---- Interstitial ----

void KorvalMediation::OnAdLoadedEventInterstitial(const std::string&, const AdInfo&) {
  if (!InEditor()) OnLoaded(_interstitial);
}
void KorvalMediation::OnAdLoadFailedEventInterstitial(const std::string&, const ErrorInfo& error) {
  if (!InEditor()) OnLoadFailed(_interstitial, error);
}
void KorvalMediation::OnAdDisplayedEventInterstitial(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdDisplayedEventInterstitial");
}
void KorvalMediation::OnAdDisplayFailedEventInterstitial(const std::string&, const ErrorInfo& error,
                                                         const std::optional<AdInfo>&) {
  if (InEditor()) return;
  Log(std::string(".OnAdDisplayFailedEventInterstitial, code: ") + partners::ErrorCodeName(error.code) +
      ", description: " + error.adLoadFailureInfo);
  // The display ended without being shown, so the caller that waits in ShowAd is answered here
  // instead of by the hidden event.
  Fail(_interstitial.show, ErrorText(error));
}
void KorvalMediation::OnAdClickedEventInterstitial(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdClickedEventInterstitial");
}
void KorvalMediation::OnAdRevenuePaidEventInterstitial(const std::string&, const AdInfo& info) {
  if (!InEditor()) OnRevenue("Interstitial", info);
}
void KorvalMediation::OnAdReviewCreativeIdGeneratedEventInterstitial(const std::string&, const std::string&,
                                                                     const AdInfo&) {
  if (!InEditor()) Debug::Log("KorvalMediation.OnAdReviewCreativeIdGeneratedEventInterstitial");
}
void KorvalMediation::OnAdHiddenEventInterstitial(const std::string&, const AdInfo&) {
  if (InEditor()) return;
  Log(".OnAdHiddenEventInterstitial");
  // Closing the interstitial is what counts as success; being displayed or clicked only writes a
  // log line.
  Succeed(_interstitial.show);
}

// ---- Rewarded ----

void KorvalMediation::OnAdLoadedEventRewarded(const std::string&, const AdInfo&) {
  if (!InEditor()) OnLoaded(_rewarded);
}
void KorvalMediation::OnAdLoadFailedEventRewarded(const std::string&, const ErrorInfo& error) {
  if (!InEditor()) OnLoadFailed(_rewarded, error);
}
void KorvalMediation::OnAdDisplayedEventRewarded(const std::string&, const AdInfo& info) {
  if (InEditor()) return;
  Log(".OnAdDisplayedEventRewarded");
  // Only the rewarded format reports its display to analytics; the interstitial's event is just
  // logged.
  ReportAd(Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation, info);
}
void KorvalMediation::OnAdDisplayFailedEventRewarded(const std::string&, const ErrorInfo& error,
                                                     const std::optional<AdInfo>& info) {
  if (InEditor()) return;
  const std::string code = partners::ErrorCodeName(error.code);
  Log(".OnAdDisplayFailedEventRewarded, code :  " + code + ", description : " + error.adLoadFailureInfo);
  // The caller is answered before the analytics slot is looked at, so it gets its error even when
  // nothing is bound there.
  Fail(_rewarded.show, ErrorText(error));
  const auto& slot = Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation;
  if (!slot.IsBound()) return;
  // The ad information is optional for a failed display. Each text field is read through its
  // member pointer, or becomes "-" if there is no information.
  auto member = [&info](std::string AdInfo::*field) { return info ? (*info).*field : std::string("-"); };
  // Without waterfall information the report says so with "-" and a latency of 0.
  const partners::WaterfallInfo none{"-", "-", 0, {}};
  const partners::WaterfallInfo& waterfall = error.waterfallInfo ? *error.waterfallInfo : none;
  slot.Invoke(kPlatform, member(&AdInfo::adFormat), member(&AdInfo::adUnitIdentifier), member(&AdInfo::placement),
              member(&AdInfo::networkName), member(&AdInfo::networkPlacement), member(&AdInfo::dspName),
              member(&AdInfo::creativeIdentifier), waterfall.name, waterfall.testName, waterfall.latencyMillis, code,
              error.adLoadFailureInfo);
}
void KorvalMediation::OnAdClickedEventRewarded(const std::string&, const AdInfo&) {
  if (!InEditor()) Log(".OnAdClickedEventRewarded");
}
void KorvalMediation::OnAdRevenuePaidEventRewarded(const std::string&, const AdInfo& info) {
  if (!InEditor()) OnRevenue("Rewarded", info);
}
void KorvalMediation::OnAdReviewCreativeIdGeneratedEventRewarded(const std::string&, const std::string&, const AdInfo&) {
  if (!InEditor()) Debug::Log("KorvalMediation.OnAdReviewCreativeIdGeneratedEventRewarded");
}
void KorvalMediation::OnAdReceivedRewardEventRewarded(const std::string&, const partners::Reward& reward, const AdInfo&) {
  if (InEditor()) return;
  Log(".OnAdReceivedRewardEventRewarded, amount = " + std::to_string(reward.amount) + " name = " + reward.label);
  // The reward, not the closing, makes a rewarded ad a success. Taking the pair here leaves
  // nothing for the hidden event that follows.
  Succeed(_rewarded.show);
}
void KorvalMediation::OnAdHiddenEventRewarded(const std::string&, const AdInfo&) {
  if (InEditor()) return;
  Log(".OnAdHiddenEventRewarded");
  // Fails the show only if no reward came before. After a reward the pair is already taken and
  // this does nothing; a user who closes the ad early gets the fail callback.
  Fail(_rewarded.show, kFailsafeText);
}

void KorvalMediation::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  // Both limits are exposed as fields under these names, next to those of the base class.
  v.Field("initializeTimeoutSeconds", initializeTimeoutSeconds);
  v.Field("loadTimeoutSeconds", loadTimeoutSeconds);
}

}  // namespace korval
