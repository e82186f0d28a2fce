/*
 * Connects the facade's analytics actions to the product-analytics SDK. Awake subscribes
 * Initialize and the event handlers, and Initialize later settles consent before it starts the
 * SDK. The named milestones go through Progression, which logs and sends them, while
 * GameEconomyChanged and CustomEvent send design events directly. In the editor the handlers
 * return before they reach the SDK, and only the SDK's settings object is changed there. Event
 * methods do not look at _hasConsent, because the submission switch set in Initialize decides that
 * for the whole SDK.
 */
#include "sdk/services/adapters/product_analytics/korval_product_analytics.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "partners/product_analytics/product_analytics.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/text/number_text.h"
#include "sdk/services/adapters/common/adapter_support.h"
#include "sdk/services/adapters/common/analytics_handlers.h"

namespace korval {

using partners::ProductAnalytics;
using partners::ProgressionStatus;
using Self = KorvalProductAnalytics;

namespace {
// The SDK's automatic reports that the editor does not send.
void SetEditorSubmissions(bool on) {
  // The settings pointer can be null, in which case the flags are left alone.
  if (partners::ProductAnalyticsSettings* settings = ProductAnalytics::Instance().Settings()) {
    settings->submitErrors = on;
    settings->submitFpsAverage = on;
    settings->submitFpsCritical = on;
  }
}
}  // namespace

void KorvalProductAnalytics::Awake() {
  // Subscribing here lets Initialize run when the analytics step fires the action, not when the
  // object wakes.
  Korval::ActionsAnalyticsInit.Add(this, &Self::Initialize);
  AddAnalyticsEventHandlers(this);
  if (InEditor()) SetEditorSubmissions(false);
}

void KorvalProductAnalytics::OnDestroy() {
  // Undoes what Awake did in the editor. It writes true to all three flags; no earlier values are
  // saved.
  if (InEditor()) SetEditorSubmissions(true);
}

void KorvalProductAnalytics::Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                                        const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                        const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction&,
                                        const FlagFunction&, engine::Transform*) {
  if (InEditor()) return;
  Log(".Initialize start");
  // An unset object reference leaves both component references empty, which the check below then
  // reports.
  if (engine::GameObject* sdkObject = gameObjectProductAnalytics.Get()) {
    _componentProductAnalytics = sdkObject->GetComponent<partners::ProductAnalyticsComponent>();
    _componentSpecialEvents = sdkObject->GetComponent<partners::ProductAnalyticsSpecialEvents>();
  }
  // A missing component is only logged; the SDK setup below still goes on.
  if (!_componentProductAnalytics)
    engine::Debug::LogError(name() + ".Initialize: gameObjectProductAnalytics carries no ProductAnalyticsComponent");
  ProductAnalytics& sdk = ProductAnalytics::Instance();
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
  // The CCPA flag outranks consent. With consent given and the flag set, _hasConsent ends as
  // false, submission is off and the user id below is skipped. With the flag clear, submission
  // simply follows consent. Either branch sets the switch before sdk.Initialize, so the choice is
  // in place when the SDK starts.
  if (AskFlag(funcPrivacyGetCcpaFlag)) {
    _hasConsent = false;
    sdk.SetEnabledEventSubmission(false);
  } else {
    sdk.SetEnabledEventSubmission(_hasConsent);
  }
  // Tests _hasConsent after the CCPA branch may have cleared it, so the order of these steps
  // matters.
  if (_hasConsent) sdk.SetCustomId(AskUserId(funcPrivacyGetUserId));
  // The SDK's keys come from the configuration (an overlay supplies the real ones).
  const KorvalConfigObject* config = Korval::KorvalConfigObject.Get();
  // Without a configuration object both keys are passed as empty strings, which avoids reading
  // through a null pointer.
  sdk.Initialize(config ? config->productAnalytics_androidGameKey : std::string(),
                 config ? config->productAnalytics_androidSecretKey : std::string());
  // The SDK's failure is read from this text after the call. It is logged and not passed on to the
  // caller.
  if (!sdk.initializeError.empty())
    engine::Debug::LogError(name() + ".Initialize: the product-analytics SDK failed: " + sdk.initializeError);
  Log(".Initialize end");
}

void KorvalProductAnalytics::Log(const std::string& line) const { engine::Debug::Log(name() + line); }

// part2 is a pointer so that an event can have one part or two: null becomes an absent value,
// anything else is copied into the optional. The callers pass addresses of locals or of their own
// parameters, which need to live only until this call returns.
void KorvalProductAnalytics::Progression(const std::string& line, ProgressionStatus status, const std::string& part1,
                                         const std::string* part2) {
  if (InEditor()) return;
  Log(line);
  ProductAnalytics::Instance().NewProgressionEvent(status, part1,
                                                   part2 ? std::optional<std::string>(*part2) : std::nullopt);
}

namespace {
constexpr ProgressionStatus kStart = ProgressionStatus::Start;
constexpr ProgressionStatus kComplete = ProgressionStatus::Complete;
constexpr ProgressionStatus kFail = ProgressionStatus::Fail;
}  // namespace

// Level 7 is sent as status Start with the parts "level" and "7". The complete and fail variants
// keep the same parts and change only the status.
void KorvalProductAnalytics::LevelStart(int level) {
  const std::string text = std::to_string(level);
  Progression(".LevelStart level: " + text, kStart, "level", &text);
}
void KorvalProductAnalytics::LevelComplete(int level) {
  const std::string text = std::to_string(level);
  Progression(".LevelComplete level: " + text, kComplete, "level", &text);
}
void KorvalProductAnalytics::LevelFail(int level) {
  const std::string text = std::to_string(level);
  Progression(".LevelFail level: " + text, kFail, "level", &text);
}
// The number goes into the first part and there is no second one: 5 minutes gives "5_Min_Played"
// with status Complete.
void KorvalProductAnalytics::MinutePlayed(int minutes) {
  const std::string text = std::to_string(minutes);
  Progression(".MinutePlayed minute: " + text, kComplete, FormatIndexed("{0}_Min_Played", {text}), nullptr);
}
// The name is the second part under "Tutorial", the same as in TutorialComplete, so a start and
// its completion differ only by status.
void KorvalProductAnalytics::TutorialStart(const std::string& tutorialName) {
  Progression(".TutorialStart tutorialName: " + tutorialName, kStart, "Tutorial", &tutorialName);
}
void KorvalProductAnalytics::TutorialComplete(const std::string& tutorialName) {
  Progression(".TutorialComplete tutorialName: " + tutorialName, kComplete, "Tutorial", &tutorialName);
}
void KorvalProductAnalytics::FirstInterstitial() { Progression(".FirstInterstitial", kComplete, "First_Inter", nullptr); }
void KorvalProductAnalytics::FirstBanner() { Progression(".FirstBanner", kComplete, "First_Banner", nullptr); }
void KorvalProductAnalytics::FirstRewarded(const std::string& placement) {
  Progression(".FirstRewarded placement: " + placement, kComplete, "First_Rewarded", &placement);
}
void KorvalProductAnalytics::FirstPurchase(const std::string& productId) {
  Progression(".FirstPurchase productId: " + productId, kComplete, "First_Purchase", &productId);
}
void KorvalProductAnalytics::AreaUnlock(const std::string& areaName) {
  Progression(".AreaUnlock areaName: " + areaName, kComplete, "Area_Unlocked", &areaName);
}
void KorvalProductAnalytics::FeatureUnlock(const std::string& featureName) {
  Progression(".FeatureUnlock featureName: " + featureName, kComplete, "Feature_Unlocked", &featureName);
}
void KorvalProductAnalytics::CharacterUnlock(const std::string& characterName) {
  Progression(".CharacterUnlock characterName: " + characterName, kComplete, "Character_Unlocked", &characterName);
}

// Key "Coins" with type "Earned" gives the event id "GameEconomyCoins:Earned"; no separator is put
// between the prefix and the key. The fourth argument is not sent. The amount becomes a float, so
// whole numbers beyond 16777216 may be rounded.
void KorvalProductAnalytics::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                                const std::string&) {
  if (InEditor()) return;
  ProductAnalytics::Instance().NewDesignEvent("GameEconomy" + key + ":" + type, float(amount));
}

void KorvalProductAnalytics::CustomEvent(const std::string& key, float value) {
  if (InEditor()) return;
  Log(".CustomEvent key: " + key + " , value: " + FormatGeneral(value));
  // Not-a-number stands for an event without a value.
  ProductAnalytics::Instance().NewDesignEvent(key, std::isnan(value) ? std::nullopt : std::optional<float>(value));
}

void KorvalProductAnalytics::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("gameObjectProductAnalytics", gameObjectProductAnalytics);
}

}  // namespace korval
