/*
 * Plays the part of an ad SDK by turning each load or show into the events its ad unit's script
 * asks for. Calls are recorded first, then Load, Show or the banner methods copy the script and ad
 * information and hand event raises to the deliverer. Interstitial and rewarded ads share Load,
 * Show and one readiness map keyed by ad unit: a delivered load sets the flag and a show uses it
 * up. That map has its own lock because a load may be delivered on the worker thread.
 */
#include "partners/mediation/mediation_sdk.h"

namespace partners {

MediationSdk& MediationSdk::Instance() { return ProcessWide<MediationSdk>("partners.MediationSdk"); }

AdInfo MediationSdk::DefaultAdInfo(const std::string& adUnit, const std::string& format) {
  AdInfo info;
  info.adUnitIdentifier = adUnit;
  info.adFormat = format;
  info.networkName = "NetworkA";
  info.networkPlacement = "network-placement-1";
  info.creativeIdentifier = "creative-1";
  info.revenue = 0.0125;
  info.revenuePrecision = "exact";
  info.dspName = "dsp-1";
  info.waterfallInfo = {"Default Waterfall",
                        "control",
                        250,
                        {{AdLoadState::AdLoaded, "NetworkA", 120},
                         {AdLoadState::AdFailedToLoad, "NetworkB", 80},
                         {AdLoadState::AdLoadNotAttempted, "NetworkC", 0}}};
  return info;
}

void MediationSdk::SetUserId(const std::string& id) {
  record.Add("SetUserId", {id});
  userId = id;
}

void MediationSdk::SetHasUserConsent(bool consent) {
  record.Add("SetHasUserConsent", {ArgText(consent)});
  hasUserConsent = consent;
}

void MediationSdk::SetDoNotSell(bool value) {
  record.Add("SetDoNotSell", {ArgText(value)});
  doNotSell = value;
}

void MediationSdk::SetSdkKey(const std::string& key) {
  record.Add("SetSdkKey", {key});
  sdkKey = key;
}

void MediationSdk::InitializeSdk() {
  record.Add("InitializeSdk");
  // The configuration is read at the call, so a later change of countryCode does not reach an
  // answer still waiting. The flag is set before the event is raised, so handlers already see it
  // as true; if the delivery is dropped, it stays false.
  delivery.Deliver("Sdk.OnSdkInitializedEvent", [this, configuration = GetSdkConfiguration()] {
    initialized = true;
    OnSdkInitializedEvent.Raise(configuration);
  });
}

AdScript MediationSdk::ScriptOf(const std::string& adUnit) const {
  // Uses find because operator[] would add an entry, which a const method cannot do. The script is
  // returned by value, so a handler that edits scripts during a show does not disturb the steps
  // under way.
  auto it = scripts.find(adUnit);
  return it == scripts.end() ? AdScript{} : it->second;
}

AdInfo MediationSdk::InfoOf(const std::string& adUnit, const std::string& format, const std::string& placement) const {
  AdScript script = ScriptOf(adUnit);
  AdInfo info = script.info ? *script.info : DefaultAdInfo(adUnit, format);
  // Replaces the placement even in scripted information, so the event carries the one given to the
  // show. Loads and banners pass none and so report it empty. A scripted ad unit or format is left
  // as the test wrote it.
  info.placement = placement;
  return info;
}

void MediationSdk::SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) {
  record.Add("SetBannerExtraParameter", {adUnit, key, value});
  // Kept apart from the live banners and copied in by CreateBanner, so a value set after creation
  // takes effect only when the banner is created again.
  bannerExtras_[adUnit][key] = value;
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) {
  // The four channels are joined with spaces into a single argument, so the record holds two
  // arguments: the ad unit and the colour.
  record.Add("SetBannerBackgroundColor",
             {adUnit, ArgText(double(color.r)) + " " + ArgText(double(color.g)) + " " + ArgText(double(color.b)) + " " +
                          ArgText(double(color.a))});
  bannerBackgrounds_[adUnit] = color;
}

void MediationSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
  record.Add("CreateBanner", {adUnit, position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter"});
  // Creating a banner for a unit that already has one starts it over, with shown back to false.
  // The settings kept for the unit are then applied again, so they survive DestroyBanner too.
  Banner& b = banners[adUnit] = Banner{};
  b.position = position;
  b.background = bannerBackgrounds_[adUnit];
  b.extraParameters = bannerExtras_[adUnit];
  const AdScript script = ScriptOf(adUnit);
  // The banner is already in the map here, so it exists and can be shown even when its load never
  // answers.
  if (script.load == AdScript::Load::NeverAnswers) return;
  if (script.load == AdScript::Load::Fails) {
    delivery.Deliver("Banner.OnAdLoadFailedEvent",
                     [this, adUnit, error = script.loadError] { banner.OnAdLoadFailedEvent.Raise(adUnit, error); });
    return;
  }
  delivery.Deliver("Banner.OnAdLoadedEvent", [this, adUnit, info = InfoOf(adUnit, "BANNER")] {
    banner.OnAdLoadedEvent.Raise(adUnit, info);
  });
}

void MediationSdk::ShowBanner(const std::string& adUnit) {
  record.Add("ShowBanner", {adUnit});
  auto it = banners.find(adUnit);
  // Without a created banner the call is recorded but raises nothing. With one, each call raises
  // revenue again, even if the banner is already shown.
  if (it == banners.end()) return;
  it->second.shown = true;
  delivery.Deliver("Banner.OnAdRevenuePaidEvent",
                   [this, adUnit, info = InfoOf(adUnit, "BANNER")] { banner.OnAdRevenuePaidEvent.Raise(adUnit, info); });
}

void MediationSdk::DestroyBanner(const std::string& adUnit) {
  record.Add("DestroyBanner", {adUnit});
  banners.erase(adUnit);
}

bool MediationSdk::IsInterstitialReady(const std::string& adUnit) {
  record.Add("IsInterstitialReady", {adUnit});
  // The recorded query wraps the unrecorded IsReady, which Show uses for its own check, so the
  // record holds just the queries made by the caller.
  return IsReady(adUnit);
}

void MediationSdk::LoadInterstitial(const std::string& adUnit) {
  record.Add("LoadInterstitial", {adUnit});
  Load(adUnit, "INTER", interstitial, "Interstitial.");
}

void MediationSdk::ShowInterstitial(const std::string& adUnit) {
  record.Add("ShowInterstitial", {adUnit});
  Show(adUnit, {}, "INTER", interstitial, "Interstitial.", nullptr);
}

bool MediationSdk::IsRewardedAdReady(const std::string& adUnit) {
  record.Add("IsRewardedAdReady", {adUnit});
  return IsReady(adUnit);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnit) {
  record.Add("LoadRewardedAd", {adUnit});
  Load(adUnit, "REWARDED", rewarded, "Rewarded.");
}

void MediationSdk::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
  record.Add("ShowRewardedAd", {adUnit, placement});
  // The same object is passed twice: as the common full-screen events, and as the pointer that
  // gives Show access to the reward event and its default step.
  Show(adUnit, placement, "REWARDED", rewarded, "Rewarded.", &rewarded);
}

// Ends a load as the script says. The events are captured by reference, which holds for late
// deliveries because they are members of the process-wide instance. A failed or unanswered load
// leaves the readiness flag as it was.
void MediationSdk::Load(const std::string& adUnit, const char* format, FullscreenAdEvents& events, const char* prefix) {
  const AdScript script = ScriptOf(adUnit);
  const std::string name = prefix;
  switch (script.load) {
    case AdScript::Load::NeverAnswers:
      return;
    case AdScript::Load::Fails:
      delivery.Deliver(name + "OnAdLoadFailedEvent", [&events, adUnit, error = script.loadError] {
        events.OnAdLoadFailedEvent.Raise(adUnit, error);
      });
      return;
    case AdScript::Load::Loads:
      delivery.Deliver(name + "OnAdLoadedEvent", [this, &events, adUnit, info = InfoOf(adUnit, format)] {
        // Set within the delivery, so a held load is not ready until it is released. It comes
        // before the event so that a handler can show the ad straight away.
        SetReady(adUnit, true);
        events.OnAdLoadedEvent.Raise(adUnit, info);
      });
      return;
  }
}

void MediationSdk::Show(const std::string& adUnit, const std::string& placement, const char* format,
                        FullscreenAdEvents& events, const char* prefix, RewardedAdEvents* rewardedEvents) {
  const AdScript script = ScriptOf(adUnit);
  const AdInfo info = InfoOf(adUnit, format, placement);
  const std::string name = prefix;
  // A show without a loaded ad ignores the script's steps and is not counted in adsShown. It
  // raises one display failure, which still carries the ad information.
  if (!IsReady(adUnit)) {
    ErrorInfo notReady{ErrorCode::FullscreenAdNotReady, "Ad not ready", "the ad was not loaded", std::nullopt};
    delivery.Deliver(name + "OnAdDisplayFailedEvent", [&events, adUnit, notReady, info] {
      events.OnAdDisplayFailedEvent.Raise(adUnit, notReady, info);
    });
    return;
  }
  // Cleared before any step is delivered. A handler of the hidden event may load the next ad at
  // once, and clearing the flag after the loop would wipe out that new load.
  SetReady(adUnit, false);
  ++adsShown;
  // An unset script gives a rewarded ad four steps and an interstitial three. A set but empty list
  // raises nothing, yet the ad is still used up and counted.
  std::vector<ShowStep> steps = script.show ? *script.show
                                : rewardedEvents
                                    ? std::vector<ShowStep>{ShowStep::Displayed, ShowStep::Revenue, ShowStep::Reward,
                                                            ShowStep::Hidden}
                                    : std::vector<ShowStep>{ShowStep::Displayed, ShowStep::Revenue, ShowStep::Hidden};
  // Steps are handed over in order, but each event name has its own delivery mode. If Reward is
  // held and Hidden is immediate, handlers see Hidden first.
  for (ShowStep step : steps) {
    switch (step) {
      case ShowStep::Displayed:
        delivery.Deliver(name + "OnAdDisplayedEvent", [&events, adUnit, info] { events.OnAdDisplayedEvent.Raise(adUnit, info); });
        break;
      case ShowStep::DisplayFailed:
      case ShowStep::DisplayFailedWithoutInfo: {
        std::optional<AdInfo> given;
        ErrorInfo error = script.displayError;
        // With information, the event gets the ad and the error as scripted. Without it, the ad is
        // absent and the waterfall is removed from this copy of the error.
        if (step == ShowStep::DisplayFailed) given = info;
        else error.waterfallInfo.reset();
        delivery.Deliver(name + "OnAdDisplayFailedEvent", [&events, adUnit, error, given] {
          events.OnAdDisplayFailedEvent.Raise(adUnit, error, given);
        });
        break;
      }
      case ShowStep::Clicked:
        delivery.Deliver(name + "OnAdClickedEvent", [&events, adUnit, info] { events.OnAdClickedEvent.Raise(adUnit, info); });
        break;
      case ShowStep::Revenue:
        delivery.Deliver(name + "OnAdRevenuePaidEvent",
                         [&events, adUnit, info] { events.OnAdRevenuePaidEvent.Raise(adUnit, info); });
        break;
      case ShowStep::CreativeId:
        delivery.Deliver(name + "OnAdReviewCreativeIdGeneratedEvent", [&events, adUnit, info] {
          events.OnAdReviewCreativeIdGeneratedEvent.Raise(adUnit, info.creativeIdentifier, info);
        });
        break;
      case ShowStep::Reward:
        // A Reward step in an interstitial's script is skipped, as there is no reward event to
        // raise.
        if (rewardedEvents)
          delivery.Deliver(name + "OnAdReceivedRewardEvent", [rewardedEvents, adUnit, reward = script.reward, info] {
            rewardedEvents->OnAdReceivedRewardEvent.Raise(adUnit, reward, info);
          });
        break;
      case ShowStep::Hidden:
        delivery.Deliver(name + "OnAdHiddenEvent", [&events, adUnit, info] { events.OnAdHiddenEvent.Raise(adUnit, info); });
        break;
    }
  }
}

bool MediationSdk::IsReady(const std::string& adUnit) const {
  std::lock_guard lock(readyMutex_);
  auto it = ready_.find(adUnit);
  // A unit that was never loaded counts as not ready, the same as one already shown.
  return it != ready_.end() && it->second;
}

void MediationSdk::SetReady(const std::string& adUnit, bool ready) {
  std::lock_guard lock(readyMutex_);
  ready_[adUnit] = ready;
}

void BannerEvents::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdClickedEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
  OnAdReviewCreativeIdGeneratedEvent.Clear();
  OnAdExpandedEvent.Clear();
  OnAdCollapsedEvent.Clear();
}

void FullscreenAdEvents::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdDisplayedEvent.Clear();
  OnAdDisplayFailedEvent.Clear();
  OnAdClickedEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
  OnAdReviewCreativeIdGeneratedEvent.Clear();
  OnAdHiddenEvent.Clear();
}

void RewardedAdEvents::Clear() {
  // Clear is not virtual, so the common part is called by name. Calling it through a
  // FullscreenAdEvents reference would leave the reward handlers subscribed.
  FullscreenAdEvents::Clear();
  OnAdReceivedRewardEvent.Clear();
}

void MediationSdk::Reset() {
  // Must precede the rest: it waits for the worker and forgets waiting deliveries, so an old load
  // cannot mark a unit ready after the map is cleared.
  delivery.Reset();
  record.Clear();
  OnSdkInitializedEvent.Clear();
  banner.Clear();
  interstitial.Clear();
  rewarded.Clear();
  scripts.clear();
  countryCode = "US";
  initialized = false;
  userId.clear();
  hasUserConsent = false;
  doNotSell = false;
  sdkKey.clear();
  banners.clear();
  {
    std::lock_guard lock(readyMutex_);
    ready_.clear();
  }
  adsShown = 0;
  bannerExtras_.clear();
  bannerBackgrounds_.clear();
}

}  // namespace partners
