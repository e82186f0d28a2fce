#pragma once
// A developer test mover: drags on the touch surface steer the object, which turns towards the
// smoothed drag and walks forward at its length, kept inside x [-4, 4] and z [-2, 4].
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "game/input/input_manager.h"

namespace game {

class SimpleController : public engine::Behaviour {
  ENGINE_OBJECT(SimpleController, engine::Behaviour)
 public:
  float movementSpeed = 2;
  float rotationSpeed = 8;
  engine::Vector3 targetInput;
  engine::Vector3 smoothInput;

  void Start() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnTouchContinue(InputManager::TouchData data);
  void OnTouchEnd(InputManager::TouchData data);
};

}  // namespace game
