/*
 * Runs the analytics service's session: Awake binds the facade's actions, InitializeAsync gathers
 * the device description and opens the first session, and NewSession stores the identifiers that
 * events and remote configuration requests carry. The flags _initialized and
 * _initializedWithErrors, set by the session's answer, decide through ShouldExecute whether
 * anything is sent. A session timeout opens another session from the same stored description.
 * Remote configuration is kept as one table that GetRemoteConfig reads, and DescribeKorvalytics
 * sums up the state for the run.
 */
#include "sdk/services/analytics/korval_korvalytics.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/platform/system_info.h"
#include "partners/android/android_bridge.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/lifetime/korval_lifetime.h"
#include "sdk/services/adapters/common/adapter_support.h"

namespace korval {

using engine::Debug;
using Self = KorvalKorvalytics;

namespace {
// For log lines only: an absent text is shown as the word null.
std::string Text(const OptionalText& text) { return text.value_or("null"); }
}  // namespace

bool KorvalKorvalytics::Enabled() {
  // The configuration object is tested before its field is read, so a missing configuration counts
  // as disabled.
  return !InEditor() && Korval::KorvalConfigObject && Korval::KorvalConfigObject->korvalytics_isEnabled;
}

// An answered session is not enough: after a failed one _initialized is also true, and only the
// error flag keeps the gate shut.
bool KorvalKorvalytics::ShouldExecute() const { return _initialized && !_initializedWithErrors && Enabled(); }

namespace {
engine::Ref<KorvalKorvalytics>& RegisteredClient() {
  // The initialiser runs once, on first use, and gives StaticState a callback that clears the
  // reference. That callback calls RegisteredClient itself, so it must not run while this
  // initialiser is still active: re-entering the initialisation of a local static is undefined
  // behaviour.
  static engine::Ref<KorvalKorvalytics> client = [] {
    engine::StaticState::Register("korval.korvalytics.registered", [] { RegisteredClient() = nullptr; });
    return engine::Ref<KorvalKorvalytics>();
  }();
  return client;
}
}  // namespace

KorvalKorvalytics* KorvalKorvalytics::Registered() { return RegisteredClient().Get(); }

// The checks go from the least progress to the most, and the first that fits gives the sentence. A
// working run could read "Analytics service: session abc, remote configuration of 12 keys, 5
// events posted, 4 confirmed." Before a table has been fetched the middle part reads "not
// received".
std::string DescribeKorvalytics() {
  const KorvalKorvalytics* client = KorvalKorvalytics::Registered();
  if (!client) return "Analytics service: off.";
  if (!client->initialized()) return "Analytics service: no session answer.";
  if (client->initializedWithErrors()) return "Analytics service: the session failed.";
  const auto keys = client->remoteConfigKeys();
  return "Analytics service: session " + client->sessionId().value_or("null") + ", remote configuration " +
         (keys ? "of " + std::to_string(*keys) + " keys" : std::string("not received")) + ", " +
         std::to_string(client->eventsPosted()) + " events posted, " + std::to_string(client->eventsConfirmed()) +
         " confirmed.";
}

void KorvalKorvalytics::Awake() {
  // A disabled client binds nothing and is not registered, so Registered() does not return it and
  // the summary can say "off".
  if (!Enabled()) return;
  RegisteredClient() = this;
  Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Bind(this, &Self::InitializeAsync);
  // CustomEvent is overloaded, so the cast picks the variant with a float; the next registration
  // picks the one with a map.
  Korval::ActionsAnalyticsCustomEvent.Add(this, static_cast<void (Self::*)(const std::string&, float)>(&Self::CustomEvent));
  Korval::ActionsAnalyticsCustomEventDictionary.Add(
      this, static_cast<void (Self::*)(const std::string&, const ValueMap&)>(&Self::CustomEvent));
  Korval::Korvalytics::FunctionRemoteConfigsRefresh.Bind(this, &Self::RefreshRemoteConfigs);
  Korval::Korvalytics::FunctionRemoteConfigsGet.Bind(this, &Self::GetRemoteConfig);
  Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Bind(this, &Self::OnAttributionChangedAttribution);
  Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation.Bind(this, &Self::OnAdRevenueEarnedMediation);
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation.Bind(this, &Self::OnAdDisplaySuccessMediation);
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation.Bind(this, &Self::OnAdDisplayFailMediation);
  Korval::ActionsAnalyticsLevelStart.Add(this, &Self::LevelStart);
  Korval::ActionsAnalyticsLevelComplete.Add(this, &Self::LevelComplete);
  Korval::ActionsAnalyticsLevelFail.Add(this, &Self::LevelFail);
  Korval::ActionsAnalyticsMinutePlayed.Add(this, &Self::MinutePlayed);
  Korval::ActionsAnalyticsFirstInterstitial.Add(this, &Self::FirstInterstitial);
  Korval::ActionsAnalyticsFirstBanner.Add(this, &Self::FirstBanner);
  Korval::ActionsAnalyticsFirstRewarded.Add(this, &Self::FirstRewarded);
  Korval::ActionsAnalyticsFirstPurchase.Add(this, &Self::FirstPurchase);
  Korval::ActionsAnalyticsTutorialStart.Add(this, &Self::TutorialStart);
  Korval::ActionsAnalyticsTutorialComplete.Add(this, &Self::TutorialComplete);
  Korval::ActionsAnalyticsGameEconomyChanged.Add(this, &Self::GameEconomyChanged);
  Korval::ActionsAnalyticsOnPauseStateChange.Add(this, &Self::ApplicationPause);
  Korval::ActionsAnalyticSessionTimeout.Bind(this, &Self::RestartSessionOnSessionTimeout);
  Korval::ActionsAnalyticsAreaUnlocked.Add(this, &Self::AreaUnlock);
  Korval::ActionsAnalyticsCharacterUnlocked.Add(this, &Self::CharacterUnlock);
  Korval::ActionsAnalyticsFeatureUnlocked.Add(this, &Self::FeatureUnlock);
  Korval::ActionAnalyticsPerformance.Add(this, &Self::PerformanceMetricsEvent);
}

void KorvalKorvalytics::Initialize(const GetUserIdFunction&, const GetConsentFunction&, const FlagFunction&,
                                   const FlagFunction&, const FlagFunction&, engine::Transform*) {
  throw std::logic_error(name() + ".Initialize is not supported: the analytics-service client initialises through InitializeAsync");
}

// Works on a copy, so firstOpen is set for one request and the stored description stays as
// InitializeAsync filled it. A restarted session therefore sends the same device data and
// advertising fields as the first, without asking for consent again.
KorvalyticsNewSessionArguments KorvalKorvalytics::Description(bool isFirstOpen) const {
  KorvalyticsNewSessionArguments a = _description;
  a.firstOpen = isFirstOpen;
  return a;
}

engine::Routine KorvalKorvalytics::InitializeAsync(const GetUserIdFunction&,
                                                   const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                                   const FlagFunction&, const FlagFunction&, const FlagFunction&,
                                                   engine::Transform*) {
  // Shuts the ShouldExecute gate until the session answers. When the client is disabled the
  // routine ends here with the flag still false.
  _initialized = false;
  if (!Enabled()) co_return;
  Debug::Log(name() + ".InitializeAsync start");
  // Asked before the first co_await: the parameter is a reference, and a coroutine does not extend
  // the life of what it refers to.
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateName);

  const engine::SystemInfo& system = engine::SystemInfo::Current();
  // An alias of the member, so every assignment below stays available for later sessions.
  KorvalyticsNewSessionArguments& d = _description;
  d.gameId = Korval::KorvalConfigObject->korvalytics_gameId;
  d.platform = engine::RuntimePlatformName(engine::Application::platform());
  d.buildVersion = engine::Application::version();
  d.companyName = engine::Application::companyName();
  d.productName = engine::Application::productName();
  d.identifier = engine::Application::identifier();
  d.buildGuid = system.buildGuid;
  d.engineVersion = system.engineVersion;
  d.deviceUniqueIdentifier = system.deviceUniqueIdentifier;

  // Without consent the bridge is not asked at all, and the session goes out with these two
  // values.
  d.advertisingTrackingEnabled = true;
  d.advertisingId = std::nullopt;
  if (_hasConsent) {
    partners::AndroidBridge& bridge = partners::AndroidBridge::Instance();
    bool limited = false;
    try {
      // If this throws, limited stays false and the identifier is still requested below. If it
      // returns true, tracking is reported as disabled and no identifier is read. A failure in the
      // second lookup leaves the identifier absent, and the session is opened all the same.
      limited = bridge.IsLimitAdTrackingEnabled(bridge.currentActivity);
    } catch (const std::exception& e) {
      Debug::Log(name() + ".InitializeAsync ad tracking reads as not limited: " + e.what());
    }
    d.advertisingTrackingEnabled = !limited;
    if (!limited) {
      try {
        d.advertisingId = bridge.GetAdvertisingId(bridge.currentActivity);
      } catch (const std::exception& e) {
        Debug::Log(name() + ".InitializeAsync no advertising identifier: " + e.what());
      }
    }
  }

  d.installerName = system.installerName;
  d.systemLanguage = system.systemLanguage;
  d.deviceModel = system.deviceModel;
  d.deviceName = system.deviceName;
  d.operatingSystem = system.operatingSystem;
  d.systemMemorySize = system.systemMemorySize;
  d.processorCount = system.processorCount;
  d.processorFrequency = system.processorFrequency;
  d.processorType = system.processorType;
  d.graphicsDeviceName = system.graphicsDeviceName;
  d.graphicsDeviceType = system.graphicsDeviceType;
  d.graphicsDeviceVendor = system.graphicsDeviceVendor;
  d.graphicsDeviceVersion = system.graphicsDeviceVersion;
  d.graphicsMemorySize = system.graphicsMemorySize;
  d.graphicsMultiThreaded = system.graphicsMultiThreaded;
  d.graphicsShaderLevel = system.graphicsShaderLevel;

  co_await NewSession(true);
  // Ends on the flag, not on success, so a failed session also finishes the routine. The wait
  // comes before the test, which adds at least one 0.1 second pause after NewSession returns.
  for (;;) {
    co_await engine::WaitForSeconds{0.1f};
    if (_initialized) {
      Debug::Log(name() + ".InitializeAsync end");
      co_return;
    }
  }
}

engine::Routine KorvalKorvalytics::NewSession(bool isFirstOpen) {
  // Set ahead of the first wait, so a further timeout that arrives during the 0.2 second delay or
  // the request is turned away by RestartSessionOnSessionTimeout.
  _sessionInFlight = true;
  if (!isFirstOpen) co_await engine::WaitForSeconds{0.2f};
  // The success callback writes this through a reference. That is valid because the variable lives
  // in the coroutine's frame, which stays suspended while the request is awaited.
  bool restarted = false;
  // Every path marks the client initialised, so the boot never waits for ever on a session.
  co_await KorvalyticsApi::NewSession(
      Description(isFirstOpen),
      [this, &restarted, isFirstOpen](const KorvalyticsResponseNewSession& r) {
        Debug::Log(name() + ".InitializeAsync NewSession GaID: " + Text(r.GaID) + " , BuID: " + Text(r.BuID) +
                   " , DeID: " + Text(r.DeID) + " , GeID: " + Text(r.GeID) + " , SeID: " + Text(r.SeID) +
                   " , SeNo: " + std::to_string(r.SeNo));
        // The identifiers are replaced together, so later requests carry those of the newest
        // session.
        _gaid = r.GaID;
        _buid = r.BuID;
        _deid = r.DeID;
        _geid = r.GeID;
        _seid = r.SeID;
        _seno = r.SeNo;
        _initialized = true;
        // A success also clears an earlier error, since ShouldExecute needs both flags right.
        _initializedWithErrors = false;
        restarted = !isFirstOpen;
      },
      [this](const KorvalyticsResponse& r) {
        Debug::Log(name() + ".InitializeAsync NewSession GaID: Error: " + r.Error.value_or("unknown error"));
        // The identifiers keep their previous values here; only the flags change, and
        // ShouldExecute turns false.
        _initialized = true;
        _initializedWithErrors = true;
      });
  _sessionInFlight = false;
  // Invoked for a successful restart only, never for the first session. By then the new
  // identifiers are stored and the in-flight flag is cleared, so listeners see the finished state.
  if (restarted) Korval::ActionOnSessionRestart.Invoke();
}

void KorvalKorvalytics::RestartSessionOnSessionTimeout() {
  // While a session request is running a timeout is dropped, not queued, which keeps two requests
  // from overlapping.
  if (!ShouldExecute() || !_initialized || _sessionInFlight) return;
  StartRoutine(NewSession(false));
}

// The table changes only on success. After an error the previous one stays in use, and
// GetRemoteConfig goes on answering from it.
engine::Routine KorvalKorvalytics::RefreshRemoteConfigs() {
  if (!ShouldExecute()) co_return;
  Debug::Log(name() + ".RefreshRemoteConfigs");
  co_await KorvalyticsApi::HandleRemoteConfig(
      _gaid, _buid, _deid, _geid, _seid, _seno, _description.platform, _description.buildVersion,
      [this](const KorvalyticsResponseHandleRemoteConfig& r) {
        // The table arrives as JSON text inside the answer. A successful answer without it leaves
        // this empty, and storing it below drops the older table, so lookups return their
        // defaults.
        std::optional<ValueMap> table;
        if (r.Rc) table = std::get<Nested<ValueMap>>(FromJson(*r.Rc)).get();
        Debug::Log(name() + ".RefreshRemoteConfigs success T: " + BoolText(r.T) + " , ExID: " + Text(r.ExID) +
                   " , ExIDX: " + Text(r.ExIDX) + " , Rc: " + (table ? LogText(*table) : std::string("null")));
        _t = r.T;
        _exid = r.ExID;
        _exidx = r.ExIDX;
        // Moved last, because the log line above still reads the table.
        _rc = std::move(table);
      },
      [this](const KorvalyticsResponse& r) {
        Debug::Log(name() + ".RefreshRemoteConfigs error error: " + r.Error.value_or("unknown error"));
      });
}

Value KorvalKorvalytics::GetRemoteConfig(const std::string& key, const Value& defaultValue) {
  if (!_rc) return defaultValue;
  const Value* found = _rc->Find(key);
  // The test is on the pointer, so only a key that was not found gives the default. The value is
  // returned as a copy and is not affected by a later refresh.
  return found ? *found : defaultValue;
}

void KorvalKorvalytics::ApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    if (!ShouldExecute()) return;
    // Sent at once when the pause begins, whereas the resume event goes through a routine that
    // waits first. An absent session id is sent as an empty Value, so the member is still present.
    CustomEvent("Korval_App:Session_Hold", ValueMap{{"sessionId", _seid ? Value(*_seid) : Value()},
                                                    {"time", int32_t(KorvalLifetime::TotalPlaytime())}});
  } else {
    StartRoutine(SendSessionResume());
  }
}

engine::Routine KorvalKorvalytics::SendSessionResume() {
  co_await engine::WaitForSeconds{1};
  // Checked after the wait, and the session id is read after it too, so the event reflects the
  // state one second after the resume.
  if (!ShouldExecute()) co_return;
  CustomEvent("Korval_App:Session_Resume", ValueMap{{"sessionId", _seid ? Value(*_seid) : Value()},
                                                    {"time", int32_t(KorvalLifetime::TotalPlaytime())}});
}

}  // namespace korval
