#pragma once
// KorvalProductAnalytics: forwards the facade's analytics events to the product-analytics SDK as
// progression and design events. The SDK is initialised in the boot's analytics step; without
// consent (or under the CCPA opt-out) its event submission is off and no user id is passed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "partners/product_analytics/product_analytics.h"
#include "sdk/core/facade/third_party_sdk.h"


namespace korval {

class KorvalProductAnalytics : public engine::Behaviour, public IKorvalThirdPartySdk {
  ENGINE_OBJECT(KorvalProductAnalytics, engine::Behaviour)
 public:
  static constexpr const char* kTemplateId = "bQTbuxnTb";

  // The object carrying the SDK's components.
  engine::Ref<engine::GameObject> gameObjectProductAnalytics;

  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateId; }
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

  [[nodiscard]] bool hasConsent() const { return _hasConsent; }

  void Awake() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void Log(const std::string& line) const;
  // One progression event with its log line; nothing in the editor.
  void Progression(const std::string& line, partners::ProgressionStatus status, const std::string& part1, const std::string* part2);

  engine::Ref<partners::ProductAnalyticsComponent> _componentProductAnalytics;
  engine::Ref<partners::ProductAnalyticsSpecialEvents> _componentSpecialEvents;
  bool _hasConsent = false;
};

}  // namespace korval
