/*
 * Records what the game tells the attribution SDK and plays back the SDK's answers. Each call adds
 * an entry to record and updates the public state that tests read. The Deliver methods go the
 * other way: they pass through ToListener to delivery, which decides when and on which thread the
 * listener runs. InitSDK must come before StartSDK and before any delivery that is to reach a
 * listener.
 */
#include "partners/attribution/attribution_sdk.h"

namespace partners {
namespace {
// Joins the pairs in their given order, keeping duplicate keys: {level, 3} and {score, 50} give
// "(level=3, score=50)", and no pairs give "()".
std::string ParametersText(const TextParameters& values) {
  std::string text;
  for (const auto& [key, value] : values) text += (text.empty() ? "" : ", ") + key + "=" + value;
  return "(" + text + ")";
}
}  // namespace

AttributionSdk& AttributionSdk::Instance() { return ProcessWide<AttributionSdk>("partners.AttributionSdk"); }

void AttributionSdk::InitSDK(const std::string& devKey, const std::optional<std::string>& appId,
                             std::shared_ptr<AttributionConversionListener> listener) {
  // Only the presence of the key is recorded, not its text; the app id is recorded as it is.
  record.Add("InitSDK", {devKey.empty() ? "no key" : "key", appId ? *appId : "no app id",
                         listener ? "listener" : "no listener"});
  hasDevKey = !devKey.empty();
  // Read before the move below, which leaves the parameter null.
  hasListener = listener != nullptr;
  listener_ = std::move(listener);
  initialized = true;
}

void AttributionSdk::SetIsDebug(bool value) {
  record.Add("SetIsDebug", {ArgText(value)});
  debug = value;
}

void AttributionSdk::SetCustomerUserId(const std::string& id) {
  record.Add("SetCustomerUserId", {id});
  customerUserId = id;
}

void AttributionSdk::AnonymizeUser(bool anonymize) {
  record.Add("AnonymizeUser", {ArgText(anonymize)});
  anonymized = anonymize;
}

void AttributionSdk::StartSDK() {
  record.Add("StartSDK");
  // A start before InitSDK is recorded but leaves started false, and a later InitSDK does not make
  // up for it.
  started = initialized;
}

void AttributionSdk::SendEvent(const std::string& eventName, const TextParameters& values) {
  // One parameter {level, 3} on "level_achieved" gives "level_achieved(level=3)" in events and
  // "SendEvent(level_achieved(level=3))" in record.
  const std::string text = eventName + ParametersText(values);
  record.Add("SendEvent", {text});
  events.push_back(text);
}

void AttributionSdk::LogAdRevenue(const AdRevenueData& data, const TextParameters& additionalParameters) {
  // The cast picks the integer overload of ArgText, so ApplovinMax shows as 3: network "net",
  // "USD", revenue 0.05 and no parameters give "net 3 USD 0.05 ()".
  const std::string text = data.monetizationNetwork + " " + ArgText(int64_t(data.mediationNetwork)) + " " +
                           data.currencyIso4217Code + " " + ArgText(data.eventRevenue) + " " +
                           ParametersText(additionalParameters);
  record.Add("LogAdRevenue", {text});
  adRevenues.push_back(text);
}

void AttributionSdk::Log(const std::string& tag, const std::string& message) {
  // The record gets the tag alone; the message is kept only in ownLog.
  record.Add("Log", {tag});
  ownLog.emplace_back(tag, message);
}

// Common path of the Deliver methods. Without a listener the call ends here and does not reach
// delivery, so it is not listed as dropped either.
template <class Call>
void AttributionSdk::ToListener(const char* callback, Call call) {
  if (!listener_) return;
  // The lambda shares ownership of the listener, so a held or queued call still has it after Reset
  // or another InitSDK. The callers capture their text by value for the same reason.
  delivery.Deliver(std::string("Listener.") + callback, [listener = listener_, call] { call(*listener); });
}

void AttributionSdk::DeliverConversionData(const std::string& data) {
  ToListener("onConversionDataSuccess", [data](AttributionConversionListener& l) { l.onConversionDataSuccess(data); });
}
void AttributionSdk::DeliverConversionFailure(const std::string& error) {
  ToListener("onConversionDataFail", [error](AttributionConversionListener& l) { l.onConversionDataFail(error); });
}
void AttributionSdk::DeliverAppOpenAttribution(const std::string& data) {
  ToListener("onAppOpenAttribution", [data](AttributionConversionListener& l) { l.onAppOpenAttribution(data); });
}
void AttributionSdk::DeliverAppOpenAttributionFailure(const std::string& error) {
  ToListener("onAppOpenAttributionFailure",
             [error](AttributionConversionListener& l) { l.onAppOpenAttributionFailure(error); });
}
void AttributionSdk::DeliverPurchaseValidationInfo(const std::string& info) {
  ToListener("didReceivePurchaseRevenueValidationInfo",
             [info](AttributionConversionListener& l) { l.didReceivePurchaseRevenueValidationInfo(info); });
}

// Clears member by member because the mutex inside record rules out assigning a fresh object; a
// new state field needs its own line here.
void AttributionSdk::Reset() {
  // Goes first: it waits for a listener call running on the worker thread, so that call cannot add
  // to the state after it is cleared.
  delivery.Reset();
  record.Clear();
  listener_.reset();
  initialized = started = hasDevKey = hasListener = debug = anonymized = false;
  customerUserId.clear();
  events.clear();
  adRevenues.clear();
  ownLog.clear();
}

}  // namespace partners
