#pragma once
// Publishes the configuration asset in its creation step, for a scene that uses the facade without
// the bootstrap scene (the demo scene). Runs before the demo script (execution order).
#include "engine/core/component.h"
#include "sdk/core/config/korval_config_object.h"

namespace korval {

class KorvalConfigPublisher : public engine::Behaviour {
  ENGINE_OBJECT(KorvalConfigPublisher, engine::Behaviour)
 public:
  engine::Ref<KorvalConfigObject> korvalConfigObject;

  void Awake() override;
  void Reflect(engine::Visitor& v) override;
};

// Registers the demo scene's types.
void RegisterDemoTypes();

}  // namespace korval
