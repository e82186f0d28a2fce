/*
 * Connects collider components to the physics world. Enabling adds a collider and disabling
 * removes it; a nonzero slot_ marks one that is in the world, and the other calls branch on it.
 * Shape setters store the new value first and then report through ShapeChanged, which does nothing
 * outside the world.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {
phys::PhysicsWorld& W() { return phys::PhysicsWorld::Get(); }
}  // namespace

Collider::~Collider() {
  // Covers a collider destroyed while still in the world. The derived shape's members are already
  // gone at this point, so only the base part may be used.
  if (slot_) W().RemoveCollider(this, false);
}

void Collider::OnEnable() { W().AddCollider(this); }
void Collider::OnDisable() { W().RemoveCollider(this, true); }

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  // A contact cannot change kind: the collider leaves (ending its contacts) and comes back.
  const bool inWorld = slot_ != 0;
  // inWorld is read before this call because removal leaves the collider without a slot. The flag
  // changes only between removal and return, so no contact sees both kinds.
  if (inWorld) W().RemoveCollider(this, true);
  isTrigger_ = trigger;
  // Removal can run exit handlers, and one of them may have disabled this collider; it must not
  // come back then.
  if (inWorld && isActiveAndEnabled()) W().AddCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Inside the world its record decides; outside, the answer is worked out from the hierarchy.
  // Mesh colliders are ruled out first because they never attach to a body.
  if (slot_) return W().AttachedBody(this);
  if (&GetType() == &MeshCollider::StaticType()) return nullptr;
  return GetComponentInParent<Rigidbody>();
}

void Collider::ShapeChanged() {
  if (slot_) W().ColliderShapeChanged(this);
}

void Collider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("isTrigger", isTrigger_);
}

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("center", center_);
  v.Field("size", size_);
}

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("center", center_);
  v.Field("radius", radius_);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider.SetDirection on '" + name() + "': the axis must be 0, 1 or 2, got " +
                    std::to_string(direction));
    // A rejected axis keeps the old one and triggers no rebuild.
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("center", center_);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  // Both arrays are replaced before the world is told, so it is never notified with new vertices
  // and old indices. Taking them by value lets callers move large meshes in without a copy.
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("vertices", vertices_);
  v.Field("indices", indices_);
}

}  // namespace engine
