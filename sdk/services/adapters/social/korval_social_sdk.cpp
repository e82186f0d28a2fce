/*
 * Starts the social-network SDK from the facade's socials action and passes it the user's privacy
 * choices. Initialize stores those choices first, then either applies them at once, if the SDK is
 * already running, or starts the SDK and leaves the rest to InitCallback. Both ways end in
 * ApplyAndActivate.
 */
#include "sdk/services/adapters/social/korval_social_sdk.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "partners/social/social_sdk.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/adapters/common/adapter_support.h"

namespace korval {

using partners::SocialSdk;

void KorvalSocialSdk::Awake() { Korval::ActionsSocialsInit.Add(this, &KorvalSocialSdk::Initialize); }

void KorvalSocialSdk::Initialize(const GetUserIdFunction&, const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                 const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction&, const FlagFunction&,
                                 engine::Transform*) {
  if (InEditor()) return;
  engine::Debug::Log(name() + ".Initialize start");
  // Kept as a member because the flag is asked again in HandleSocialPrivacySettings, which may run
  // from the SDK's callback after this call has returned.
  _funcPrivacyGetCcpaFlag = funcPrivacyGetCcpaFlag;
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
  SocialSdk& sdk = SocialSdk::Instance();
  if (sdk.IsInitialized()) {
    ApplyAndActivate();
  } else {
    // The callbacks hold a Ref instead of a bare this, and OnMainThread gets that Ref together
    // with the work to run on the component.
    const engine::Ref<KorvalSocialSdk> self = this;
    sdk.Init([self] { OnMainThread(self, [](KorvalSocialSdk& s) { s.InitCallback(); }); },
             [self](bool isGameShown) {
               OnMainThread(self, [isGameShown](KorvalSocialSdk& s) { s.OnHideGame(isGameShown); });
             });
  }
  engine::Debug::Log(name() + ".Initialize end");
}

void KorvalSocialSdk::InitCallback() {
  if (!SocialSdk::Instance().IsInitialized()) {
    engine::Debug::LogError(name() + ".InitCallback the social-network SDK failed to initialise");
    return;
  }
  engine::Debug::Log(name() + ".InitCallback initialised");
  ApplyAndActivate();
}

void KorvalSocialSdk::ApplyAndActivate() {
  // Privacy settings come before activation, so ActivateApp runs with the user's choices already
  // set.
  HandleSocialPrivacySettings();
  SocialSdk::Instance().ActivateApp();
}

void KorvalSocialSdk::HandleSocialPrivacySettings() {
  SocialSdk& sdk = SocialSdk::Instance();
  if (AskFlag(_funcPrivacyGetCcpaFlag)) sdk.SetDataProcessingOptions({"LDU"}, 0, 0);
  sdk.SetAutoLogAppEventsEnabled(_hasConsent);
  sdk.SetAdvertiserIDCollectionEnabled(_hasConsent);
}

void KorvalSocialSdk::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace korval
