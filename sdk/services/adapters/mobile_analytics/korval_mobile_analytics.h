#pragma once
// KorvalMobileAnalytics: forwards the facade's analytics events to the mobile analytics SDK as
// "korval_..." events, or as the custom event's cleaned key. Ready only once the SDK's dependency
// check has reported success in the boot's analytics step; until then, and for the whole run after
// a failed or silent check, events are dropped.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "partners/mobile_analytics/mobile_analytics.h"
#include "sdk/core/facade/third_party_sdk.h"
#include "sdk/core/value/value.h"

namespace korval {

class KorvalMobileAnalytics : public engine::Behaviour, public IKorvalThirdPartySdkAsyncInitialization {
  ENGINE_OBJECT(KorvalMobileAnalytics, engine::Behaviour)
 public:
  static constexpr const char* kTemplateId = "uNl9XGnZC";
  // The user property that allows ad-personalisation signals ("YES" or "NO").
  static constexpr const char* kAdPersonalizationProperty = "allow_ad_personalization_signals";

  // Real seconds the dependency check may take before the adapter gives up on it.
  float dependencyCheckTimeoutSeconds = 10;

  engine::Routine InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;
  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateId; }
  // Not supported: this SDK initialises through InitializeAsync. Throws std::logic_error.
  void Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;

  void LevelStart(int level);
  void LevelComplete(int level);
  void LevelFail(int level);
  void MinutePlayed(int minutes);
  void TutorialStart(const std::string& tutorialName);
  void TutorialComplete(const std::string& tutorialName);
  void FirstInterstitial();
  void FirstBanner();
  void FirstRewarded(const std::string& placement);
  void FirstPurchase(const std::string& productId);
  void AreaUnlock(const std::string& areaName);
  void FeatureUnlock(const std::string& featureName);
  void CharacterUnlock(const std::string& characterName);
  void GameEconomyChanged(const std::string& key, int amount, const std::string& type, const std::string& where);
  void CustomEvent(const std::string& key, float value);
  // Members become typed parameters in order: texts, integers, floating-point numbers, and
  // booleans as "True"/"False"; absent values are left out. An empty map sends nothing.
  void CustomEvent(const std::string& key, const ValueMap& parameters);

  // Blanks, then ":", then "-" become "_"; an empty key stays as it is.
  static std::string SanitiseKey(std::string key);

  [[nodiscard]] bool initialized() const { return _initialized; }
  [[nodiscard]] bool hasConsent() const { return _hasConsent; }

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnDependencyCheck(uint64_t attempt, const GetUserIdFunction& userId, partners::DependencyStatus status);
  [[nodiscard]] bool Ready() const;
  void Send(const std::string& line, const std::string& event,
            const std::vector<partners::MobileAnalyticsParameter>& parameters = {});

  partners::MobileAnalyticsApp* _mobileAnalyticsApp = nullptr;
  bool _initialized = false;
  bool _hasConsent = false;
  bool _checkFailed = false;
  uint64_t _attempt = 0;  // a check's answer counts only for the attempt that is waiting for it
};

}  // namespace korval
