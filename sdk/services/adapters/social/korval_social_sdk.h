#pragma once
// KorvalSocialSdk: initialises the social-network SDK in the boot's socials step (the boot does
// not wait for it to complete), applies the user's privacy choices once it reports, activates the
// app, and stops the game's time while that SDK's own screen covers it. It sends no events.
#include <string>

#include "engine/core/component.h"
#include "sdk/core/facade/third_party_sdk.h"

namespace korval {

class KorvalSocialSdk : public engine::Behaviour, public IKorvalThirdPartySdk {
  ENGINE_OBJECT(KorvalSocialSdk, engine::Behaviour)
 public:
  static constexpr const char* kTemplateId = "ocv9HNX_g";

  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateId; }
  void Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;

  // The CCPA option first, then automatic event logging and advertiser-id collection by consent.
  void HandleSocialPrivacySettings();
  void InitCallback();
  // Time stops while the SDK hides the game and runs at exactly 1 when it shows it again.
  void OnHideGame(bool isGameShown);

  void Awake() override;

 private:
  void ApplyAndActivate();

  bool _hasConsent = false;
  FlagFunction _funcPrivacyGetCcpaFlag;
};

}  // namespace korval
