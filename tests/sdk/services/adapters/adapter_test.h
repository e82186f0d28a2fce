#pragma once
// Fixture of the adapter tests: the SDK core fixture with the adapters' types, a configuration
// asset published to the facade, and the six hook arguments as fields a test shapes (they live as
// long as the test, so routines may hold them).
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/register_services_types.h"
#include "../../core/korval_test.h"

namespace adaptertest {

class AdapterTest : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    korval::RegisterServicesTypes();
    config = engine::Content::CreateAsset<korval::KorvalConfigObject>();
    korval::Korval::KorvalConfigObject = config;
  }

  template <class T>
  T* Make(const std::string& objectName) {
    return engine::GameObject::Create(objectName)->AddComponent<T>();
  }

  // Calls a synchronous init hook with the fixture's hook arguments.
  template <class T>
  void Init(T* adapter) {
    adapter->Initialize(userId, consent, ccpa, coppa, att, nullptr);
  }
  // Starts a routine init hook on the adapter with the fixture's hook arguments.
  template <class T>
  engine::RoutineHandle InitAsync(T* adapter) {
    return adapter->StartRoutine(adapter->InitializeAsync(userId, consent, ccpa, coppa, att, nullptr));
  }

  // Consent answers by template id; unknown ones are refused.
  std::map<std::string, bool> consents;
  bool ccpaFlag = false;
  korval::GetUserIdFunction userId = [] { return std::string("user-7"); };
  korval::GetConsentFunction consent = [this](const std::string& t) {
    auto it = consents.find(t);
    return it != consents.end() && it->second;
  };
  korval::FlagFunction ccpa = [this] { return ccpaFlag; };
  korval::FlagFunction coppa = [] { return false; };
  korval::FlagFunction att = [] { return false; };

  korval::KorvalConfigObject* config = nullptr;
};

}  // namespace adaptertest
