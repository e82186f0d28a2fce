#pragma once
// Colliders: the shapes of the physics world, as components.
//
// A collider joins the world while it is active and enabled. It belongs to its attached body, the
// nearest Rigidbody on its object or a parent; without one it is static (it still follows its
// transform when code moves it). A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit)
// instead of colliding; a trigger fires against any other collider when at least one of the two has
// a body, kinematic bodies included. Sizes are in the object's local units and scale with the
// object's lossy scale.
//
// Callbacks go to every component of the collider's object and, when different, of its attached
// body's object (disabled components included, as long as the object is active), after the fixed
// step that found the change. Disabling, deactivating or destroying a collider that touches others
// ends those contacts at once with an exit on both sides (on the side that went away only while its
// object is still active). A handler may disable, deactivate or destroy anything, either side
// included: deliveries to what went away are dropped.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;

namespace phys {
class PhysicsWorld;
}

class Collider : public Behaviour {
  ENGINE_OBJECT(Collider, Behaviour)
 public:
  ~Collider() override;

  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The body this collider moves with, or none for a static collider.
  [[nodiscard]] Rigidbody* attachedRigidbody() const;

  void Reflect(Visitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // A size field changed: the world rebuilds the shape before its next step or query.
  void ShapeChanged();

 private:
  friend class phys::PhysicsWorld;
  bool isTrigger_ = false;
  uint32_t slot_ = 0;  // the world's record of this collider; 0 while outside the world
  uint32_t generation_ = 0;
};

class BoxCollider final : public Collider {
  ENGINE_OBJECT(BoxCollider, Collider)
 public:
  BoxCollider() = default;
  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  [[nodiscard]] Vector3 size() const { return size_; }  // full edge lengths
  void SetSize(const Vector3& size);
  void Reflect(Visitor& visitor) override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

class SphereCollider final : public Collider {
  ENGINE_OBJECT(SphereCollider, Collider)
 public:
  SphereCollider() = default;
  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);
  void Reflect(Visitor& visitor) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
  ENGINE_OBJECT(CapsuleCollider, Collider)
 public:
  CapsuleCollider() = default;
  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);
  // Total height, end caps included; below 2 × radius the capsule is a sphere.
  [[nodiscard]] float height() const { return height_; }
  void SetHeight(float height);
  // The capsule's axis in the object's frame: 0 = x, 1 = y, 2 = z.
  [[nodiscard]] int direction() const { return direction_; }
  void SetDirection(int direction);
  void Reflect(Visitor& visitor) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A triangle mesh in the object's local frame. Mesh colliders are always static: one under a
// Rigidbody does not attach to it (it still follows its transform, one fixed step behind).
// Triangles face the side from which their corners run clockwise (Cross(b - a, c - a) is the normal).
class MeshCollider final : public Collider {
  ENGINE_OBJECT(MeshCollider, Collider)
 public:
  MeshCollider() = default;
  [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
  // Three indices per triangle into `vertices`. A mesh with a bad index is logged and left empty.
  [[nodiscard]] const std::vector<int>& indices() const { return indices_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  void Reflect(Visitor& visitor) override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
