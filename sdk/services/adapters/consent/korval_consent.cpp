/*
 * Obtains the user's consents from the consent platform and answers the facade's privacy lookups
 * from them. InitGdpr starts the platform and then polls flags that the callbacks set on the main
 * thread: OnReady stores cached consents or opens the consent screen, OnDismiss stores the user's
 * choice, and OnError marks a failure. Until consents are stored, and after a failure, the list is
 * empty and a lookup for a named service on a device answers false.
 */
#include "sdk/services/adapters/consent/korval_consent.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/adapters/common/adapter_support.h"

namespace korval {

using engine::Debug;
using partners::ConsentPlatform;

void KorvalConsent::Awake() {
  // Kept as a copy, since all log lines below start with it.
  _name = gameObject()->name();
  Korval::FuncPrivacyGdpr.Bind(this, &KorvalConsent::InitGdpr);
  Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.Bind(this, &KorvalConsent::GetConsentByTemplateIdOrName);
  Korval::FuncPrivacyGetUserId.Bind(this, &KorvalConsent::GetUserId);
  Korval::FuncPrivacyGetCcpaFlag.Bind(this, &KorvalConsent::GetCcpaFlag);
  Korval::FuncPrivacyGetCoppaFlag.Bind(this, &KorvalConsent::GetCoppaFlag);
  Korval::FuncPrivacyGetAttFlag.Bind(this, &KorvalConsent::GetAttFlag);
}

engine::Routine KorvalConsent::InitGdpr(engine::Transform* korvalTransform) {
  if (InEditor()) co_return;
  // The routine spans many frames, in which this component or the target may be destroyed. The
  // Refs let it notice that, where plain pointers would dangle.
  const engine::Ref<KorvalConsent> self = this;
  const engine::Ref<engine::Transform> target = korvalTransform;
  Debug::Log(_name + ".InitGdpr start");
  ConsentPlatform& platform = ConsentPlatform::Instance();
  platform.Initialize(
      [self](const partners::ConsentReadyStatus& status) {
        OnMainThread(self, [status](KorvalConsent& c) { c.OnReady(status); });
      },
      [self](const std::string& message) { OnMainThread(self, [message](KorvalConsent& c) { c.OnError(message); }); });
  // The limit counts from here in real time, so a changed game time scale does not stretch it.
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  co_await engine::WaitForSeconds{0.1f};
  // self is tested first because after a wait the component may be gone, and reading its members
  // would then be invalid.
  while (self && !_initializedGdpr) {
    if (_failed) {
      Debug::LogError(_name + ".InitGdpr end with error: no consents are stored");
      co_return;
    }
    // With the default limit of 10 and a start at 100.0, the first check at 110.0 or later gives
    // up. While the consent screen is open this is skipped, so the user may take as long as they
    // like.
    if (!_screenOpen && engine::Time::realtimeSinceStartupAsDouble() - started >= initializeTimeoutSeconds) {
      _failed = true;  // a late answer is ignored: the integrations start without consent
      Debug::LogError(_name + ".InitGdpr end with error: the consent platform did not answer within " +
                      std::to_string(int(initializeTimeoutSeconds)) + " s; no consents are stored");
      co_return;
    }
    co_await engine::WaitForSeconds{0.1f};
  }
  if (!self) co_return;
  // Reached only with consents stored; the failure paths above leave the platform's object where
  // it is.
  if (engine::Transform* parent = target.Get()) platform.gameObject()->transform()->SetParent(parent, true);
  Debug::Log(_name + ".InitGdpr end");
  for (const partners::ServiceConsent& c : _consents)
    Debug::Log("dataProcessor: " + c.dataProcessor + " , templateId: " + c.templateId + " , status: " +
               BoolText(c.status) + " , version: " + c.version + " , isEssential: " + BoolText(c.isEssential));
}

// Ignores an answer that comes after success or failure, so a late reply cannot open the screen
// once the boot has moved on.
void KorvalConsent::OnReady(const partners::ConsentReadyStatus& status) {
  if (_initializedGdpr || _failed) return;
  Debug::Log(_name + ".InitGdpr ConsentPlatform.Instance.Initialize start");
  if (status.shouldCollectConsent) {
    // Set before the screen is requested, which keeps the time limit from ending the wait while
    // the user decides.
    _screenOpen = true;
    const engine::Ref<KorvalConsent> self = this;
    ConsentPlatform::Instance().ShowFirstLayer([self](const partners::ConsentUserResponse& response) {
      OnMainThread(self, [response](KorvalConsent& c) { c.OnDismiss(response); });
    });
    return;
  }
  _consents = status.consents;
  _initializedGdpr = true;
  Debug::Log(_name + ".InitGdpr ConsentPlatform.Instance.Initialize end from cache");
}

// The user's response replaces the whole list, and the flag set after it lets InitGdpr finish its
// wait.
void KorvalConsent::OnDismiss(const partners::ConsentUserResponse& response) {
  _screenOpen = false;
  _consents = response.consents;
  _initializedGdpr = true;
  Debug::Log(_name + ".InitGdpr ConsentPlatform.Instance.Initialize end from UI");
}

// An error after success is ignored and the stored consents stay valid.
void KorvalConsent::OnError(const std::string& message) {
  if (_initializedGdpr) return;
  _failed = true;
  _consents.clear();
  Debug::LogError(_name + ".InitGdpr ConsentPlatform.Instance.Initialize error: " + message);
}

void KorvalConsent::LogPrompt(const std::string& message) const { Debug::Log(_name + "." + message); }

bool KorvalConsent::GetConsentByTemplateIdOrName(const std::string& templateIdOrName) {
  if (InEditor()) return true;
  // No name gates nothing: it answers true.
  bool answer = templateIdOrName.empty();
  // Matches the exact template id or the exact service name, and the first match decides. A
  // service that is not in the list counts as refused.
  if (!answer)
    for (const partners::ServiceConsent& c : _consents)
      if (c.templateId == templateIdOrName || c.dataProcessor == templateIdOrName) {
        answer = c.status;
        break;
      }
  LogPrompt("GetConsentByTemplateIdOrName templateIdOrName: " + templateIdOrName + " , result: " + BoolText(answer));
  return answer;
}

std::string KorvalConsent::GetUserId() {
  if (InEditor()) return "-1";
  std::string id = ConsentPlatform::Instance().GetControllerId();
  LogPrompt("GetUserId result: " + id);
  return id;
}

// True means the user has opted out; KorvalMediation hands this answer to its SDK as the
// do-not-sell setting.
bool KorvalConsent::GetCcpaFlag() {
  if (InEditor()) return false;
  const bool answer = ConsentPlatform::Instance().GetUsPrivacyData().optedOut;
  LogPrompt(std::string("GetCcpaFlag result: ") + BoolText(answer));
  return answer;
}

bool KorvalConsent::GetCoppaFlag() {
  if (InEditor()) return false;
  LogPrompt("GetCoppaFlag result: False");
  return false;
}

bool KorvalConsent::GetAttFlag() {
  if (InEditor()) return true;
  LogPrompt(std::string("GetAttFlag result: ") + BoolText(_attStatus));
  return _attStatus;
}

void KorvalConsent::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("initializeTimeoutSeconds", initializeTimeoutSeconds);
}

}  // namespace korval
