/*
 * Converts between local and world space by recursion through parent_, and edits the hierarchy.
 * Outward conversions apply the local values first and then the parent's; inverse ones start at
 * the root and undo each level on the way down. Setters of world values convert into the parent's
 * space and store only the local result.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace engine {
namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
// A zero scale axis yields 0 instead of infinity; the coordinate it flattened cannot be recovered.
float SafeInv(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 Div(const Vector3& a, const Vector3& b) { return Vector3(a.x * SafeInv(b.x), a.y * SafeInv(b.y), a.z * SafeInv(b.z)); }
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale, then rotate, then move. With position (1,0,0), scale 2 and no rotation, (3,0,0) becomes
  // (7,0,0).
  Vector3 inParent = localPosition_ + localRotation_ * Mul(localScale_, p);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  // Undoes the steps in reverse order: (7,0,0) less (1,0,0) is (6,0,0), divided by 2 gives (3,0,0)
  // again.
  return Div(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // Leaves out localPosition_, since a vector is a difference between points and does not move
  // with the origin.
  Vector3 inParent = localRotation_ * Mul(localScale_, v);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return Div(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated child of
// an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_; }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the left turns about the world axes, on the right about the object's own axes.
  if (worldSpace)
    SetRotation(q * rotation());
  else
    localRotation_ = localRotation_ * q;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 dir = worldPoint - position();
  // A point at the object's own position gives no direction, so the rotation is left alone.
  if (dir.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also accepts the object itself, so self-parenting is refused too. A cycle would make
  // every walk up parent_ endless.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Cannot parent '" + name() + "' to its own descendant '" + parent->name() + "'");
    return;
  }
  // Read before World::SetParent, because these values are derived through the parent and would
  // change with it.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  World::SetParent(this, parent);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // A world scale of 6 under a parent of scale 2 is stored as 3.
    localScale_ = parent_ ? Div(scale, parent_->lossyScale()) : scale;
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    auto roots = gameObject()->scene()->GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject()) return int(i);
    return 0;
  }
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    World::SetRootIndex(this, index);
    return;
  }
  auto& sib = parent_->children_;
  // Removed first, so index counts the remaining siblings: moving A to 1 in A, B, C gives B, A, C.
  // Clamping sends a too large index to the end, which SetAsLastSibling relies on.
  std::erase(sib, this);
  index = std::clamp(index, 0, int(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? int(parent_->children_.size()) : int(gameObject()->scene()->GetRootGameObjects().size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  // Descends one name per pass. An empty path returns this transform, and a trailing slash is
  // ignored. The first child with a matching name is taken without backtracking, so with two
  // children named "Body", "Body/Model" looks only in the first.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
  // Works on a copy because re-parenting may change children_ during the loop.
  auto children = children_;
  for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("localPosition", localPosition_);
  v.Field("localRotation", localRotation_);
  v.Field("localScale", localScale_);
}

}  // namespace engine
