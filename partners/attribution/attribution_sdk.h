#pragma once
// Stand-in of the install-attribution SDK: initialised with a developer key, an optional app id
// and an optional conversion-data listener; debug mode, the customer user id or an anonymised
// user; started once; named events with text parameters, ad revenue, and a log of its own under
// tags. Conversion data, app-open attribution and purchase-validation information reach the
// listener as often as a test delivers them. Every call is recorded; the key is never logged.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"
#include "partners/common/delivery.h"

namespace partners {

// The listener the SDK reports to; its calls may come from the SDK's own thread.
class AttributionConversionListener {
 public:
  virtual ~AttributionConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) = 0;
};

enum class MediationNetwork { Custom = 0, GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

using TextParameters = std::vector<std::pair<std::string, std::string>>;

// The SDK's predefined names of in-app events and of their parameters.
namespace AttributionEventName {
inline constexpr const char* kLogin = "login";
inline constexpr const char* kCompleteRegistration = "complete_registration";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kLevelAchieved = "level_achieved";
inline constexpr const char* kTutorialCompletion = "tutorial_completion";
inline constexpr const char* kShare = "share";
inline constexpr const char* kInvite = "invite";
}  // namespace AttributionEventName

namespace AttributionParameterName {
inline constexpr const char* kRegistrationMethod = "registration_method";
inline constexpr const char* kRevenue = "revenue";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kQuantity = "quantity";
inline constexpr const char* kContentId = "content_id";
inline constexpr const char* kOrderId = "order_id";
inline constexpr const char* kReceiptId = "receipt_id";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kScore = "score";
inline constexpr const char* kSuccess = "success";
inline constexpr const char* kTutorialId = "tutorial_id";
inline constexpr const char* kContent = "content";
inline constexpr const char* kDescription = "description";
}  // namespace AttributionParameterName

class AttributionSdk {
 public:
  static AttributionSdk& Instance();

  void InitSDK(const std::string& devKey, const std::optional<std::string>& appId,
               std::shared_ptr<AttributionConversionListener> listener);
  void SetIsDebug(bool debug);
  void SetCustomerUserId(const std::string& id);
  void AnonymizeUser(bool anonymize);
  void StartSDK();
  void SendEvent(const std::string& eventName, const TextParameters& values);
  void LogAdRevenue(const AdRevenueData& data, const TextParameters& additionalParameters);
  // The SDK's own log.
  void Log(const std::string& tag, const std::string& message);

  // ---- What a test delivers ("Listener.<callback>") ----
  void DeliverConversionData(const std::string& data);
  void DeliverConversionFailure(const std::string& error);
  void DeliverAppOpenAttribution(const std::string& data);
  void DeliverAppOpenAttributionFailure(const std::string& error);
  void DeliverPurchaseValidationInfo(const std::string& info);

  // ---- State ----
  bool initialized = false;
  bool started = false;
  bool hasDevKey = false;
  bool hasListener = false;
  bool debug = false;
  bool anonymized = false;
  std::string customerUserId;
  std::vector<std::string> events;      // "name(key=value, ...)"
  std::vector<std::string> adRevenues;  // "network mediation currency revenue (key=value, ...)"
  std::vector<std::pair<std::string, std::string>> ownLog;  // (tag, message)

  Deliverer delivery;
  CallRecord record;
  void Reset();

 private:
  AttributionSdk() = default;
  friend AttributionSdk& ProcessWide<AttributionSdk>(const char*);
  template <class Call>
  void ToListener(const char* callback, Call call);
  std::shared_ptr<AttributionConversionListener> listener_;
};

}  // namespace partners
