/*
 * Turns purchase messages from the Android plug-in into analytics events. Start hands the plug-in
 * the current activity; OnJavaMessage routes a message to a handler by its method name, and the
 * handler parses the text, logs it and sends an event only when it was a JSON object. The
 * _isFirstPurchase flag, set again on a session restart, decides whether a success also raises the
 * first-purchase event.
 */
#include "sdk/services/analytics/korval_purchase_listener.h"

#include <exception>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "partners/android/android_bridge.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/analytics/korvalytics_json.h"

namespace korval {

using engine::Debug;

namespace {
// The message's members, or none when it is not a JSON object or nests too deeply.
std::optional<ValueMap> Parse(const std::string& text) {
  const EventData json = ParseJson(text);
  // The object check must come first: FromJson yields a Nested<ValueMap> only for an object, and
  // std::get throws on any other alternative.
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return std::get<Nested<ValueMap>>(FromJson(json)).get();
}
}  // namespace

void KorvalPurchaseListener::Awake() {
  Korval::ActionOnSessionRestart.Add(this, [this] { _isFirstPurchase = true; });
}

void KorvalPurchaseListener::Start() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  try {
    korvalAndroidWrapperIapInstance = &partners::AndroidPurchasePlugin::GetInstance();
    korvalAndroidWrapperIapInstance->InitializePlugin(partners::AndroidBridge::Instance().currentActivity);
    Debug::Log("KorvalPurchaseListener: initializePlugin called from Zelto engine");
    korvalAndroidWrapperIapInstance->SendTestMessage();
    Debug::Log(std::string("KorvalPurchaseListener: ") + partners::AndroidPurchasePlugin::kTestMessageMethod +
               " called from Zelto engine");
  } catch (const std::exception& e) {
    Debug::LogError(std::string("KorvalPurchaseListener: the purchase plug-in did not start: ") + e.what());
  }
}

void KorvalPurchaseListener::OnJavaMessage(const std::string& method, const std::string& text) {
  if (method == "OnPurchaseSuccess") OnPurchaseSuccess(text);
  else if (method == "OnPurchaseFailure") OnPurchaseFailure(text);
  else Debug::LogWarning("KorvalPurchaseListener: no method " + method);
}

void KorvalPurchaseListener::OnPurchaseSuccess(const std::string& purchaseData) {
  const std::optional<ValueMap> data = Parse(purchaseData);
  // Logged before the early return, so even an unreadable message leaves a line.
  Debug::Log("KorvalPurchaseListener : Purchase Success: " + MessageLogText(purchaseData));
  if (!data) return;
  std::string productId;  // empty: none
  // A missing productId, or one that is not a string, leaves the text empty and the events are
  // still sent.
  if (const Value* id = data->Find("productId"))
    if (const auto* text = std::get_if<std::string>(id)) productId = *text;
  // An unreadable message has already returned and does not use up the flag: after one bad
  // message, the next readable success still counts as the first.
  if (_isFirstPurchase) {
    _isFirstPurchase = false;
    Korval::Instance()->GetInternalProgressionEventsForSDK().ANALYTICS_FirstPurchase(productId);
  }
  Korval::Instance()->ANALYTICS_CustomEvent("Korval_Monetization:PurchaseSuccess", *data);
}

void KorvalPurchaseListener::OnPurchaseFailure(const std::string& errorData) {
  const std::optional<ValueMap> data = Parse(errorData);
  Debug::Log("KorvalPurchaseListener : Purchase Failed: " + MessageLogText(errorData));
  if (!data) return;
  Korval::Instance()->ANALYTICS_CustomEvent("Korval_Monetization:PurchaseFailure", *data);
}

}  // namespace korval
