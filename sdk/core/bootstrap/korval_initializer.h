#pragma once
// Scene 0's driver: publishes the configuration asset before the facade exists, creates the facade
// (which starts the boot), hands its own children (the integration objects) to the facade's object
// so they live with it, and loads scene 1 0.25 s after the boot's end event. Runs before the
// integrations (execution order), whose creation steps read the configuration.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "sdk/core/config/korval_config_object.h"

namespace korval {

class Korval;

class KorvalInitializer : public engine::Behaviour {
  ENGINE_OBJECT(KorvalInitializer, engine::Behaviour)
 public:
  engine::Ref<KorvalConfigObject> korvalConfigObject;

  // Handler of Korval::OnSdkInitializationEnd; the arguments are not used.
  void OnSdkInitializationEnd(float percentage, const std::string& text);
  engine::Routine OnSdkInitializationEndInternal();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Ref<Korval> _instance;
};

// Applies a local overlay to the configuration asset and publishes it to the facade; logs an error
// naming `who` when there is none.
void PublishKorvalConfig(const engine::Ref<KorvalConfigObject>& config, const std::string& who);

// Registers the bootstrap scene's types and runs the initializer first. Call once at start-up.
void RegisterBootstrapTypes();

}  // namespace korval
