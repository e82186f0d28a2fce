#pragma once
// KorvalConsent: the bridge to the consent-management platform. Its creation step binds the
// facade's GDPR routine and the five lookups every integration's initialisation receives (user id,
// consent by template id or name, CCPA, COPPA and ATT flags). In the editor the lookups answer at
// once without the platform and without logging; on a device each logs one line.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "partners/consent/consent_platform.h"

namespace engine {
class Transform;
}

namespace korval {

class KorvalConsent : public engine::Behaviour {
  ENGINE_OBJECT(KorvalConsent, engine::Behaviour)
 public:
  // Real seconds the platform may take to answer its initialisation; the open consent screen has
  // no limit.
  float initializeTimeoutSeconds = 10;

  // Asks the platform for the user's consents (from its cache, or through its consent screen) and
  // ends once they are stored, or with none when the platform fails or does not answer in time.
  engine::Routine InitGdpr(engine::Transform* korvalTransform);
  bool GetConsentByTemplateIdOrName(const std::string& templateIdOrName);
  std::string GetUserId();
  bool GetCcpaFlag();
  bool GetCoppaFlag();
  bool GetAttFlag();

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

  [[nodiscard]] bool initializedGdpr() const { return _initializedGdpr; }
  [[nodiscard]] const std::vector<partners::ServiceConsent>& consents() const { return _consents; }

 private:
  void OnReady(const partners::ConsentReadyStatus& status);
  void OnDismiss(const partners::ConsentUserResponse& response);
  void OnError(const std::string& message);
  void LogPrompt(const std::string& message) const;

  bool _initializedGdpr = false;
  bool _attStatus = false;  // nothing sets it on this platform
  std::vector<partners::ServiceConsent> _consents;
  std::string _name;
  bool _failed = false;      // the platform reported an error
  bool _screenOpen = false;  // the first consent layer waits for the user
};

}  // namespace korval
