#pragma once
// Odd helpers on engine types.
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace zelto {

struct ZeltoMiscExtensions {
  // Each of x, y, z and w times `scalar`; not normalised.
  static engine::Quaternion ScalarMultiply(const engine::Quaternion& input, float scalar) {
    return engine::Quaternion(input.x * scalar, input.y * scalar, input.z * scalar, input.w * scalar);
  }

  // The T on the object of the collider's rigid body (not the collider's own object). False, and
  // none, for a collider without a body or a body object without a T.
  template <class T>
  static bool TryGetRigidbodyComponent(const engine::Collider* collider, T*& component) {
    const engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    component = body ? body->GetComponent<T>() : nullptr;
    return component != nullptr;
  }
};

}  // namespace zelto
