#pragma once
// KorvalAttribution: initialises and starts the install-attribution SDK in the boot's attribution
// step, forwards the attribution data it reports to the analytics service, and logs the ad revenue
// that the mediation adapter reports. The SDK's reports come back on the main thread.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "partners/attribution/attribution_sdk.h"
#include "sdk/core/facade/third_party_sdk.h"

namespace korval {

class KorvalAttribution : public engine::Behaviour,
                          public IKorvalThirdPartySdk,
                          public partners::AttributionConversionListener {
  ENGINE_OBJECT(KorvalAttribution, engine::Behaviour)
 public:
  static constexpr const char* kTemplateId = "Gx9iMF__f";

  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateId; }
  void Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;

  // The listener's callbacks, on the main thread.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  // Validation data may be secret: it is neither logged nor written to the SDK's log whole.
  void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) override;

  // Ad revenue from the mediation adapter, handed on with each value in its own field.
  void SendEvent_AD_REVENUE_MEDIATION(const std::string& monetizationNetwork, double eventRevenue,
                                      const std::string& adType, const std::string& adUnitId, const std::string& country,
                                      const std::string& placement, const std::string& revenueCurrency);
  void SendEvent_AD_REVENUE(const std::string& monetizationNetwork, partners::MediationNetwork mediationNetwork,
                            double eventRevenue, const std::string& adType, const std::string& adUnitId,
                            const std::string& country, const std::string& placement,
                            const std::string& revenueCurrency);

  // In-app events offered to the game, each sent under the SDK's own names.
  void SendEvent_LOGIN();
  void SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod);
  void SendEvent_PURCHASE(const std::string& revenue, const std::string& currency, const std::string& quantity,
                          const std::string& contentID, const std::string& orderID, const std::string& receiptID);
  void SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score);
  void SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                     const std::string& tutorialName);
  void SendEvent_SHARE(const std::string& description, const std::string& platform);
  void SendEvent_INVITE(const std::string& description);
  void SendEvent_BONUS_CLAIMED(const std::string& bonusType);

  [[nodiscard]] bool hasConsent() const { return _hasConsent; }

  void Awake() override;

 private:
  void Forward(const char* callback, const std::string& text, const char* label);
  // One argument of an in-app event: its name in the log line and its parameter in the event.
  struct EventArgument {
    const char* label;
    const char* parameter;
    const std::string& value;
  };
  // Logs "<object>.<operation> label: value , ..." and sends the event with its parameters in order.
  void SendInAppEvent(const char* operation, const char* eventName, std::initializer_list<EventArgument> arguments);

  bool _hasConsent = false;
  std::string _devKey;
  bool _attributionGetConversionData = false;
};

}  // namespace korval
