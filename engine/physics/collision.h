#pragma once
// What a collision callback receives (Component::OnCollisionEnter / OnCollisionExit).
// Pointers are valid for the length of the call only.
#include <array>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;            // world position, midway between the two surfaces
  Vector3 normal;           // unit world normal, pointing from the other collider toward this one
  float separation = 0.0f;  // negative while the surfaces overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's attached body, or none
  Vector3 impulse;                 // total impulse the solver applied at the contacts this step
  int contactCount = 0;            // 0 in an exit
  std::array<ContactPoint, kMaxContacts> contacts{};

  [[nodiscard]] GameObject* gameObject() const;  // the other collider's object
  [[nodiscard]] Transform* transform() const;
  [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(size_t(index)); }
};

}  // namespace engine
