/*
 * Turns touch drags into walking. The touch events only write targetInput; LateUpdate eases
 * smoothInput towards it and derives both heading and speed from the result, so the object slows
 * down gradually after the touch ends.
 */
#include "game/debug/simple_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "foundation/utilities/zelto_utilities.h"

namespace game {

void SimpleController::Start() {
  InputManager* input = InputManager::instance.Get();
  if (!input) {
    engine::Debug::LogError(name() + ": needs an InputManager in the scene; not moving");
    return;
  }
  input->TouchContinueEvent.Subscribe(this, &SimpleController::OnTouchContinue);
  input->TouchEndEvent.Subscribe(this, &SimpleController::OnTouchEnd);
}

void SimpleController::OnTouchContinue(InputManager::TouchData data) {
  // Clamping to 0.1 and dividing by 0.1 gives a length from 0 to 1: a drag of 0.05 becomes 0.5,
  // one of 0.3 becomes 1. The drag's y becomes z on the ground.
  const engine::Vector3 delta = engine::Vector3::ClampMagnitude(data.absoluteDelta, 0.1f);
  targetInput = engine::Vector3(delta.x, 0, delta.y) / 0.1f;
}

void SimpleController::OnTouchEnd(InputManager::TouchData) { targetInput = engine::Vector3::zero; }

void SimpleController::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  smoothInput = zelto::ZeltoUtilities::Decay(smoothInput, targetInput, 10, dt);
  const float length = smoothInput.Magnitude();
  // A vector this short gives no usable direction to look along.
  if (length < 0.001f) return;
  engine::Transform* t = transform();
  t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(smoothInput, engine::Vector3::up),
                                           dt * rotationSpeed));
  // Uses the heading just set, so the path curves while the object turns. With movementSpeed 2 and
  // length 0.5 it covers 1 unit per second.
  engine::Vector3 p = t->position() + t->forward() * (dt * movementSpeed * length);
  p.x = std::clamp(p.x, -4.0f, 4.0f);
  p.z = std::clamp(p.z, -2.0f, 4.0f);
  t->SetPosition(p);
}

void SimpleController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("movementSpeed", movementSpeed);
  v.Field("rotationSpeed", rotationSpeed);
}

}  // namespace game
