/*
 * Forwards a body component's calls to the physics world, which holds the Bullet body. Enabling
 * adds the component to the world and disabling removes it; in between, BulletBody() gives the
 * live body that poses, velocities and forces work on. While it gives none, pose calls fall back
 * to the transform, velocities read as zero and forces are dropped. Settings take another path:
 * they are stored in the component's own fields first, then the world is told to take them up.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
phys::PhysicsWorld& W() { return phys::PhysicsWorld::Get(); }
}  // namespace

// slot_ is 0 once the body is outside the world, so one already removed by OnDisable is not
// removed twice. A body still registered goes without notification, unlike in OnDisable.
Rigidbody::~Rigidbody() {
  if (slot_) W().RemoveBody(this, false);
}

void Rigidbody::OnEnable() { W().AddBody(this); }
void Rigidbody::OnDisable() { W().RemoveBody(this, true); }

void Rigidbody::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("useGravity", useGravity_);
  v.Field("isKinematic", isKinematic_);
  v.Field("interpolation", interpolation_);
  v.Field("constraints", constraints_);
  v.Field("sleepThreshold", sleepThreshold_);
}

// Passes no value along: the world, a friend class, can read the fields itself, so a setter has to
// store its new value before calling this.
void Rigidbody::SettingsChanged() { W().BodySettingsChanged(this); }

Vector3 Rigidbody::position() const {
  if (btRigidBody* b = W().BulletBody(this)) return phys::FromBullet(b->getWorldTransform().getOrigin());
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (btRigidBody* b = W().BulletBody(this)) return phys::FromBullet(b->getWorldTransform().getRotation());
  return transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
  if (W().BulletBody(this))
    W().Teleport(this, &p, nullptr);
  else
    transform()->SetPosition(p);
}

void Rigidbody::SetRotation(const Quaternion& q) {
  const Quaternion n = q.normalized();
  if (W().BulletBody(this))
    W().Teleport(this, nullptr, &n);
  else
    transform()->SetRotation(q);
}

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = W().BulletBody(this);
  return b ? phys::FromBullet(b->getLinearVelocity()) : Vector3::zero;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  btRigidBody* b = W().BulletBody(this);
  if (!b || isKinematic_) return;
  // The factor scales per axis, so a component along an axis with factor 0 is dropped: (3, 4, 0)
  // with factor (1, 0, 1) becomes (3, 0, 0).
  b->setLinearVelocity(phys::ToBullet(v) * b->getLinearFactor());
  // Bullet does not move a sleeping body, so a real velocity has to wake it. Setting zero leaves a
  // sleeper asleep.
  if (v.SqrMagnitude() > 0) b->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = W().BulletBody(this);
  return b ? phys::FromBullet(b->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
  btRigidBody* b = W().BulletBody(this);
  if (!b || isKinematic_) return;
  b->setAngularVelocity(phys::ToBullet(v) * b->getAngularFactor());
  if (v.SqrMagnitude() > 0) b->activate(true);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // the old mass then stays.
  if (!(mass > 0.0f)) {
    Debug::LogError("Rigidbody.SetMass on '" + name() + "': the mass must be above 0, got " + std::to_string(mass));
    return;
  }
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  // Negative drag becomes 0. With 0.0f as the first argument NaN does too, because std::max
  // returns its first argument when the comparison is false.
  drag_ = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
  interpolation_ = interpolation;
  SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  SettingsChanged();
}

void Rigidbody::SetSleepThreshold(float threshold) {
  sleepThreshold_ = std::max(0.0f, threshold);
  SettingsChanged();
}

void Rigidbody::MovePosition(const Vector3& p) {
  // In the world this only records a target for the next step; outside it the transform jumps at
  // once.
  if (W().BulletBody(this))
    W().SetMoveTarget(this, &p, nullptr);
  else
    transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  const Quaternion n = q.normalized();
  if (W().BulletBody(this))
    W().SetMoveTarget(this, nullptr, &n);
  else
    transform()->SetRotation(n);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* b = W().BulletBody(this);
  if (!b || isKinematic_) return;
  const btVector3 f = phys::ToBullet(force);
  // Bullet divides by the mass, so the modes that ignore it multiply by it first. With mass 2 and
  // an input of 10, Force accelerates by 5 and Acceleration passes 20 to get 10; Impulse adds 5 to
  // the velocity and VelocityChange adds 10.
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * mass_); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* b = W().BulletBody(this);
  if (!b || isKinematic_) return;
  const btVector3 t = phys::ToBullet(torque);
  // The "mass ignored" modes scale by the inertia, so they change the angular velocity directly.
  const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(inertia * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->applyTorqueImpulse(inertia * t); break;
  }
  b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = W().BulletBody(this);
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* b = W().BulletBody(this);
  // A body set never to deactivate is left alone, velocities included.
  if (!b || b->getActivationState() == DISABLE_DEACTIVATION) return;
  // Cleared so that the body does not resume its old motion when it is woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = W().BulletBody(this)) b->activate(true);
}

}  // namespace engine
