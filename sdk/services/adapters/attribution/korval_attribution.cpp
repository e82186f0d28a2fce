/*
 * Connects the attribution SDK to the facade in both directions. Awake binds two facade slots: one
 * runs Initialize, which sets up the SDK and then starts it, the other takes ad revenue. Reports
 * from the SDK reach MainThreadListener, move to the main thread and end in the adapter's
 * callbacks; four of these pass through Forward to the log and the analytics slot, while the
 * validation report is logged only in redacted form. The in-app events share SendInAppEvent, and
 * ad revenue has its own SDK call.
 */
#include "sdk/services/adapters/attribution/korval_attribution.h"

#include <charconv>

#include "engine/core/log.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/adapters/common/adapter_support.h"

namespace korval {

using engine::Debug;
using partners::AttributionSdk;
namespace EventName = partners::AttributionEventName;
namespace ParameterName = partners::AttributionParameterName;

namespace {

// The SDK may report from its own thread; this hands each report to the adapter on the main thread.
class MainThreadListener final : public partners::AttributionConversionListener {
 public:
  explicit MainThreadListener(const KorvalAttribution* adapter) : adapter_(adapter) {}
  // The text is captured by value because the work may run in a later frame, when the SDK's own
  // string may be gone. The other callbacks below do the same.
  void onConversionDataSuccess(const std::string& text) override {
    OnMainThread(adapter_, [text](KorvalAttribution& a) { a.onConversionDataSuccess(text); });
  }
  void onConversionDataFail(const std::string& text) override {
    OnMainThread(adapter_, [text](KorvalAttribution& a) { a.onConversionDataFail(text); });
  }
  void onAppOpenAttribution(const std::string& text) override {
    OnMainThread(adapter_, [text](KorvalAttribution& a) { a.onAppOpenAttribution(text); });
  }
  void onAppOpenAttributionFailure(const std::string& text) override {
    OnMainThread(adapter_, [text](KorvalAttribution& a) { a.onAppOpenAttributionFailure(text); });
  }
  void didReceivePurchaseRevenueValidationInfo(const std::string& text) override {
    OnMainThread(adapter_, [text](KorvalAttribution& a) { a.didReceivePurchaseRevenueValidationInfo(text); });
  }

 private:
  // A Ref, not a plain pointer: the SDK shares ownership of this listener and may hold it longer
  // than the adapter lives. OnMainThread then finds no live owner and drops the report.
  engine::Ref<KorvalAttribution> adapter_;
};

// Writes the shortest text that reads back as the same double, with a point whatever the locale.
// 0.0125 gives "0.0125" and 0.0000012 gives "1.2e-06", where a fixed six decimals would round the
// tiny revenue of one ad to 0.000001. Such a text needs far fewer than 64 characters, so the error
// code is not looked at.
std::string NumberText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace

// Until these bindings exist the facade cannot reach the adapter. The second slot is the one
// KorvalMediation::OnRevenue invokes, so neither adapter has to know the other.
void KorvalAttribution::Awake() {
  Korval::ActionAttributionInit.Bind(this, &KorvalAttribution::Initialize);
  Korval::ActionAttributionAdRevenueEventMediation.Bind(this, &KorvalAttribution::SendEvent_AD_REVENUE_MEDIATION);
}

// Everything the SDK must know, from key and listener to debug mode and user identity, is set
// before StartSDK. A new setting belongs above that call too. The three flag functions and the
// transform are not used here.
void KorvalAttribution::Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                                   const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                   const FlagFunction&, const FlagFunction&, const FlagFunction&, engine::Transform*) {
  // In the editor the SDK is left alone and _hasConsent keeps its initial false.
  if (InEditor()) return;
  Debug::Log(name() + ".Initialize start");
  // Consent is asked once and kept. hasConsent() goes on returning this answer even if the user's
  // choice changes later.
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
  // Without a configuration asset the start still goes on, with an empty key, no listener and
  // debug mode off.
  const KorvalConfigObject* config = Korval::KorvalConfigObject.Get();
  _devKey = config ? config->attribution_devKey : std::string();
  _attributionGetConversionData = config ? config->attribution_getConversionData : false;
  AttributionSdk& sdk = AttributionSdk::Instance();
  // An Android build needs no app id.
  sdk.InitSDK(_devKey, std::nullopt,
              _attributionGetConversionData ? std::make_shared<MainThreadListener>(this) : nullptr);
  // The && stops at a null config, so the pointer is not read and the argument is false.
  sdk.SetIsDebug(config && config->attribution_debugMode);
  // The user id is asked for and handed over only with consent; otherwise the SDK is told to
  // anonymise the user. Exactly one of the two happens, and before the start.
  if (_hasConsent)
    sdk.SetCustomerUserId(AskUserId(funcPrivacyGetUserId));
  else
    sdk.AnonymizeUser(true);
  Debug::Log(name() + ".Initialize starting the attribution SDK");
  sdk.StartSDK();
  Debug::Log(name() + ".Initialize the attribution SDK started");
  Debug::Log(name() + ".Initialize end");
}

// The log line begins with the object's name, the analytics call with the fixed class name. For
// onConversionDataFail with the text "timeout", the log gets "<name>.onConversionDataFail error:
// timeout" and the slot gets "KorvalAttribution.onConversionDataFail", "timeout" and
// "onConversionDataFail". With nothing bound to the slot, the report is only logged.
void KorvalAttribution::Forward(const char* callback, const std::string& text, const char* label) {
  Debug::Log(name() + "." + callback + " " + label + ": " + text);
  if (Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.IsBound())
    Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Invoke(std::string("KorvalAttribution.") + callback,
                                                                                text, callback);
}

// This and the next three callbacks differ only in the name and label they give Forward. The
// callback name also travels to analytics as a value, so renaming the string changes what is
// reported.
void KorvalAttribution::onConversionDataSuccess(const std::string& conversionData) {
  Forward("onConversionDataSuccess", conversionData, "conversionData");
}
void KorvalAttribution::onConversionDataFail(const std::string& error) { Forward("onConversionDataFail", error, "error"); }
void KorvalAttribution::onAppOpenAttribution(const std::string& attributionData) {
  Forward("onAppOpenAttribution", attributionData, "attributionData");
}
void KorvalAttribution::onAppOpenAttributionFailure(const std::string& error) {
  Forward("onAppOpenAttributionFailure", error, "error");
}

// Does not use Forward, because that would log the text whole and pass it to analytics. Both logs
// here receive the redacted form, which tells only the length.
void KorvalAttribution::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
  const std::string shown = Redacted(validationInfo);
  Debug::Log(name() + ".didReceivePurchaseRevenueValidationInfo validationInfo: " + shown);
  AttributionSdk::Instance().Log("didReceivePurchaseRevenueValidationInfo", shown);
}

// Bound to the facade slot, so the parameter order must match the Invoke in
// KorvalMediation::OnRevenue. Several neighbours are strings, and the compiler would not notice
// two of them swapped.
void KorvalAttribution::SendEvent_AD_REVENUE_MEDIATION(const std::string& monetizationNetwork, double eventRevenue,
                                                       const std::string& adType, const std::string& adUnitId,
                                                       const std::string& country, const std::string& placement,
                                                       const std::string& revenueCurrency) {
  Debug::Log(name() + ".SendEvent_AD_REVENUE_MEDIATION monetizationNetwork: " + monetizationNetwork +
             " , eventRevenue: " + NumberText(eventRevenue) + " , adType: " + adType + ", adUnitId: " + adUnitId +
             " , country: " + country + " , placement: " + placement + " , revenueCurrency: " + revenueCurrency);
  SendEvent_AD_REVENUE(monetizationNetwork, partners::MediationNetwork::ApplovinMax, eventRevenue, adType, adUnitId,
                       country, placement, revenueCurrency);
}

void KorvalAttribution::SendEvent_AD_REVENUE(const std::string& monetizationNetwork,
                                             partners::MediationNetwork mediationNetwork, double eventRevenue,
                                             const std::string& adType, const std::string& adUnitId,
                                             const std::string& country, const std::string& placement,
                                             const std::string& revenueCurrency) {
  Debug::Log(name() + ".SendEvent_AD_REVENUE start");
  // The ad revenue record has fields for network, currency and amount only; country, ad unit, ad
  // type and placement travel beside it as named extras.
  const partners::TextParameters additional{
      {"country", country}, {"ad_unit", adUnitId}, {"ad_type", adType}, {"placement", placement}};
  AttributionSdk::Instance().LogAdRevenue({monetizationNetwork, mediationNetwork, revenueCurrency, eventRevenue},
                                          additional);
  Debug::Log(name() + ".SendEvent_AD_REVENUE end");
}

// Builds the log line and the parameter list in one pass, so both keep the order of the arguments.
// Level "7" and score "300" give "<name>.SendEvent_LEVEL_ACHIEVED level: 7 , score: 300". Without
// arguments the line ends after the operation and the event goes out with an empty list.
// EventArgument refers to the caller's strings, so the list must not be kept beyond this call.
void KorvalAttribution::SendInAppEvent(const char* operation, const char* eventName,
                                       std::initializer_list<EventArgument> arguments) {
  std::string line = name();
  line.append(".").append(operation);
  partners::TextParameters values;
  values.reserve(arguments.size());
  // The first argument follows a plain space; from the second on the separator is " , ".
  const char* separator = " ";
  for (const EventArgument& a : arguments) {
    line.append(separator).append(a.label).append(": ").append(a.value);
    separator = " , ";
    values.emplace_back(a.parameter, a.value);
  }
  Debug::Log(line);
  AttributionSdk::Instance().SendEvent(eventName, values);
}

void KorvalAttribution::SendEvent_LOGIN() { SendInAppEvent("SendEvent_LOGIN", EventName::kLogin, {}); }

void KorvalAttribution::SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod) {
  SendInAppEvent("SendEvent_COMPLETE_REGISTRATION", EventName::kCompleteRegistration,
                 {{"registrationMethod", ParameterName::kRegistrationMethod, registrationMethod}});
}

// All values, even revenue and quantity, are texts sent as the caller wrote them; nothing is
// parsed or checked here.
void KorvalAttribution::SendEvent_PURCHASE(const std::string& revenue, const std::string& currency,
                                           const std::string& quantity, const std::string& contentID,
                                           const std::string& orderID, const std::string& receiptID) {
  SendInAppEvent("SendEvent_PURCHASE", EventName::kPurchase,
                 {{"revenue", ParameterName::kRevenue, revenue},
                  {"currency", ParameterName::kCurrency, currency},
                  {"quantity", ParameterName::kQuantity, quantity},
                  {"contentID", ParameterName::kContentId, contentID},
                  {"orderID", ParameterName::kOrderId, orderID},
                  {"receiptID", ParameterName::kReceiptId, receiptID}});
}

void KorvalAttribution::SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score) {
  SendInAppEvent("SendEvent_LEVEL_ACHIEVED", EventName::kLevelAchieved,
                 {{"level", ParameterName::kLevel, level}, {"score", ParameterName::kScore, score}});
}

// The tutorial's name is sent under the SDK's content parameter, while the log line still calls it
// tutorialName.
void KorvalAttribution::SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                                      const std::string& tutorialName) {
  SendInAppEvent("SendEvent_TUTORIAL_COMPLETION", EventName::kTutorialCompletion,
                 {{"success", ParameterName::kSuccess, success},
                  {"tutorialID", ParameterName::kTutorialId, tutorialID},
                  {"tutorialName", ParameterName::kContent, tutorialName}});
}

// The platform goes out under a literal key, unlike the description, which uses one of the SDK's
// parameter constants.
void KorvalAttribution::SendEvent_SHARE(const std::string& description, const std::string& platform) {
  SendInAppEvent("SendEvent_SHARE", EventName::kShare,
                 {{"description", ParameterName::kDescription, description}, {"platform", "platform", platform}});
}

void KorvalAttribution::SendEvent_INVITE(const std::string& description) {
  SendInAppEvent("SendEvent_INVITE", EventName::kInvite, {{"description", ParameterName::kDescription, description}});
}

// The SDK has no name of its own for a claimed bonus.
void KorvalAttribution::SendEvent_BONUS_CLAIMED(const std::string& bonusType) {
  SendInAppEvent("SendEvent_BONUS_CLAIMED", "bonus_claimed", {{"bonusType", "bonus_type", bonusType}});
}

}  // namespace korval
