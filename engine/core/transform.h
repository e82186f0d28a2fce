/*
 * Stores a local position, rotation and scale plus links to parent and children. Local accessors
 * touch the fields directly, while world accessors walk up the parents. Nothing derived is cached,
 * so a local write needs no invalidation and shows at once in all descendants, but each world read
 * costs more the deeper the object sits.
 */
#pragma once
// Position, rotation and scale of a game object, and the hierarchy. World values are derived
// from the local ones through the parents on each read.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct Lifecycle;

class Transform : public Component {
  ENGINE_OBJECT(Transform, Component)
 public:
  Transform() = default;

  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  // Not range checked; zero is accepted, and the inverse conversions then return 0 on that axis.
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  // Computed from the quaternion, so the angles may differ from those last set while meaning the
  // same rotation.
  [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

  [[nodiscard]] Vector3 position() const;
  void SetPosition(const Vector3& p);
  [[nodiscard]] Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  // Both setters depend only on the parent, so their order does not matter.
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q) { SetPosition(p); SetRotation(q); }
  [[nodiscard]] Vector3 lossyScale() const;

  // The axis vectors use rotation alone, so scale does not change their length.
  [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward; }
  [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right; }
  [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up; }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

  [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
  [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const;
  [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
  // Rotates only and keeps the length, whereas TransformVector also applies the scales.
  [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const;
  [[nodiscard]] Vector3 TransformVector(const Vector3& v) const;
  [[nodiscard]] Vector3 InverseTransformVector(const Vector3& v) const;

  // By default delta runs along the object's own rotated axes, unaffected by its scale.
  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
  // The target must not be null.
  void LookAt(const Transform* target) { LookAt(target->position()); }

  // Hierarchy. Re-parenting into another scene's object moves the object to that scene.
  [[nodiscard]] Transform* parent() const { return parent_; }
  // With worldPositionStays false the local values are kept, so the object generally moves in the
  // world. Passing the current parent does nothing.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] Transform* root() const;
  [[nodiscard]] int childCount() const { return int(children_.size()); }
  // Throws std::out_of_range for a bad index; a negative one becomes a huge size_t and throws too.
  [[nodiscard]] Transform* GetChild(int index) const { return children_.at(size_t(index)); }
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // Finds a descendant by a "/"-separated path of names ("Body/Model"), inactive ones included.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  void DetachChildren();

  void Reflect(Visitor& visitor) override;

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  friend struct Lifecycle;
  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  // Plain links that own nothing. A transform with a parent must appear once in that parent's
  // list, as GetSiblingIndex searches for it there; list order is sibling order.
  std::vector<Transform*> children_;
  uint64_t rootOrder_ = 0;  // place among the scene's roots while it has no parent
};

}  // namespace engine
