#pragma once
// Frames per second and the mean frame time, refreshed once just over every real second.
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class FPSCounter : public engine::Behaviour {
  ENGINE_OBJECT(FPSCounter, engine::Behaviour)
 public:
  engine::Ref<engine::Text> fpsText;
  engine::Ref<engine::Text> frameTimeText;

  void Start() override;
  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  float timer = 0;
  int frameCount = 0;
};

}  // namespace game
