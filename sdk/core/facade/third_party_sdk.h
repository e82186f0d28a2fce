#pragma once
// The contract of an SDK integration and the hooks the boot calls. Every init hook takes the six
// hook arguments, in this order: the user-id function, the consent-by-template function, the CCPA,
// COPPA and ATT flag functions (each empty when its slot is unbound), and the facade object's
// transform, under which an integration may place its own objects.
#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace korval {

using GetUserIdFunction = std::function<std::string()>;
using GetConsentFunction = std::function<bool(const std::string& templateIdOrName)>;
using FlagFunction = std::function<bool()>;

using InitHookSignature = void(const GetUserIdFunction& funcPrivacyGetUserId,
                               const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                               const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                               const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform);
// The routine ends when the integration is ready for the next boot step. Its arguments stay alive
// until it ends, so the routine may hold them by reference across its waits.
using RoutineInitHookSignature = engine::Routine(const GetUserIdFunction& funcPrivacyGetUserId,
                                                 const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                                 const FlagFunction& funcPrivacyGetCcpaFlag,
                                                 const FlagFunction& funcPrivacyGetCoppaFlag,
                                                 const FlagFunction& funcPrivacyGetAttFlag,
                                                 engine::Transform* korvalTransform);
using InitHook = std::function<InitHookSignature>;
using RoutineInitHook = std::function<RoutineInitHookSignature>;

class IKorvalThirdPartySdk {
 public:
  virtual ~IKorvalThirdPartySdk() = default;
  // The consent template id or name whose consent gates the integration.
  [[nodiscard]] virtual std::string DpsTemplateIdOrName() const = 0;
  virtual void Initialize(const GetUserIdFunction& funcPrivacyGetUserId,
                          const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                          const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                          const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) = 0;
};

class IKorvalThirdPartySdkAsyncInitialization : public IKorvalThirdPartySdk {
 public:
  // Ends when the integration is ready.
  virtual engine::Routine InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                          const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                          const FlagFunction& funcPrivacyGetCcpaFlag,
                                          const FlagFunction& funcPrivacyGetCoppaFlag,
                                          const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) = 0;
};

}  // namespace korval
