/*
 * Mirrors the engine's transforms, colliders and rigidbodies into a Bullet world and copies
 * simulated poses back. Two slot arrays hold the records; slot 0 means none, and the slot number
 * is stored in the Bullet objects as user index. A body's solid colliders are merged into that
 * body's shape, while triggers and colliders without a body get a collision object of their own.
 * Shape and attachment changes mostly just mark slots dirty, and Flush later builds the bodies
 * first, then the separate objects. OnFixedStep pushes transforms in, steps Bullet, pulls poses
 * out, then handles contacts; OnFrame shows interpolated bodies in between.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine::phys {

// ---- conversions ----

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
btTransform ToBullet(const Pose& p) { return btTransform(ToBullet(p.rotation), ToBullet(p.position)); }
Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

// Exact comparison without a tolerance, so the smallest edit counts as a move. That works because
// callers compare with the very value they stored earlier. A quaternion and its negation count as
// different, although they are the same rotation.
bool SamePose(const Pose& a, const Pose& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
         a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
         a.rotation.w == b.rotation.w;
}

// Scale plays no part here, so child.position must already be scaled. With a parent at (10, 0, 0)
// turned 180° about Y, a child at (1, 0, 0) ends up at (9, 0, 0).
Pose Compose(const Pose& parent, const Pose& child) {
  return {parent.position + parent.rotation * child.position, parent.rotation * child.rotation};
}

// Inverse of Compose: composing the parent with the result gives the world pose back, up to
// rounding. For the parent above and a world position of (9, 0, 0), the difference (−1, 0, 0) is
// turned back into (1, 0, 0).
Pose Relative(const Pose& parent, const Pose& world) {
  const Quaternion inv = Quaternion::Inverse(parent.rotation);
  return {inv * (world.position - parent.position), inv * world.rotation};
}

// Bullet gives collision objects and shapes virtual destructors, so deleting through these base
// pointers destroys the rigid body or concrete shape behind them.
void BulletDelete::operator()(btCollisionObject* p) const { delete p; }
void BulletDelete::operator()(btCollisionShape* p) const { delete p; }
void BulletDelete::operator()(btTriangleIndexVertexArray* p) const { delete p; }

namespace {

constexpr float kBoxMargin = 0.04f;  // Bullet's default convex margin

// Allows an offset below 1e-6 units, since the length is compared squared, and a turn of about a
// thousandth of a radian. The absolute value is needed because w = −1 is the same rotation as w =
// 1.
bool NearlyIdentity(const Pose& p) {
  return p.position.SqrMagnitude() < 1e-12f && std::fabs(p.rotation.w) > 1.0f - 1e-7f;
}

Pose TransformPose(const Transform* t) { return {t->position(), t->rotation()}; }

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// Valid only for the object held by a BodyRec. A collider's own object is a plain
// btCollisionObject and must not come through here.
btRigidBody* AsBody(btCollisionObject* o) { return static_cast<btRigidBody*>(o); }

// Bullet's damping factor d gives v × (1 − d)^dt per step; match v × (1 − drag × dt).
float DampingFor(float drag, float dt) {
  // The dt test also keeps 1 / dt below from dividing by zero.
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  // With drag 1 and dt 0.02, keep is 0.98 and the factor is 1 − 0.98^50, about 0.636; Bullet then
  // scales by 0.364^0.02 = 0.98 per step. Once drag × dt reaches 1, keep is 0 and the body stops
  // within one step.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet's broadphase asks this object about two proxies whose bounds overlap, before it creates a
// pair. Once installed, it replaces Bullet's default group and mask test.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return world_.ShouldPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                             static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const PhysicsWorld& world_;
};

// Children of compound shapes collide by their own colliders' layers.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
  // Bullet calls this through a plain function pointer with nothing but the two shapes, so the
  // world has to come from Get().
  const PhysicsWorld& w = PhysicsWorld::Get();
  const int ia = a->getUserIndex(), ib = b->getUserIndex();
  // The user index is the collider slot written by BuildColliderShape. A shape without a valid
  // slot has no layer to look up, so the pair is let through.
  if (ia <= 0 || ib <= 0 || size_t(ia) >= w.colliders.size() || size_t(ib) >= w.colliders.size()) return true;
  return w.LayersCollide(w.colliders[size_t(ia)].layer, w.colliders[size_t(ib)].layer);
}

}  // namespace

// ---- the world ----

PhysicsWorld& PhysicsWorld::Get() {
  // Built on first use, and the initialiser runs once. Nothing reached from the constructor may
  // call Get(), because re-entering the initialiser of a static is undefined.
  static PhysicsWorld* world = [] {
    auto* w = new PhysicsWorld();
    Engine::AddModule(w);
    return w;
  }();
  return *world;
}

PhysicsWorld::PhysicsWorld() {
  // Slot 0 of both arrays is a placeholder, so that 0 can mean "no collider" or "no body". This is
  // why the loops over slots start at 1.
  colliders.emplace_back();
  bodies.emplace_back();
  // All bits set: every layer collides with every layer until IgnoreLayerCollision clears some.
  collisionRows_.fill(~0u);
  Create();
}

// The parts are made in the order in which they depend on each other, and gravity_ must be set
// beforehand because it is handed to Bullet here.
void PhysicsWorld::Create() {
  config_ = new btDefaultCollisionConfiguration();
  dispatcher_ = new btCollisionDispatcher(config_);
  broadphase_ = new btDbvtBroadphase();
  solver_ = new btSequentialImpulseConstraintSolver();
  world_ = new btDiscreteDynamicsWorld(dispatcher_, broadphase_, solver_, config_);
  world_->setGravity(ToBullet(gravity_));
  // Sleeping and static objects keep their bounds; moved ones are updated where they move.
  world_->setForceUpdateAllAabbs(false);
  filter_ = new PairFilter(*this);
  world_->getPairCache()->setOverlapFilterCallback(filter_);
  emptyShape_ = new btEmptyShape();
  // These two callbacks are Bullet globals rather than settings of this world, so they apply to
  // each Bullet world in the process.
  gCompoundChildShapePairCallback = &ChildShapesCollide;
  gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
}

void PhysicsWorld::Destroy() {
  // Objects leave the Bullet world before the world and before their shapes.
  for (auto& c : colliders)
    if (c.own && c.inWorld) world_->removeCollisionObject(c.own.get());
  for (auto& b : bodies)
    if (b.body && b.inWorld) world_->removeRigidBody(AsBody(b.body.get()));
  // Frees the Bullet bodies, separate objects and shapes through the owning pointers in the
  // records, which is why they had to leave the world above.
  colliders.clear();
  bodies.clear();
  // The world goes first because its destructor can still reach the broadphase and dispatcher, and
  // the configuration goes after the dispatcher that was built on it.
  delete world_;
  delete filter_;
  delete solver_;
  delete broadphase_;
  delete dispatcher_;
  delete config_;
  delete emptyShape_;
  world_ = nullptr;
}

void PhysicsWorld::OnReset() {
  Destroy();
  colliders.emplace_back();
  bodies.emplace_back();
  // The free and dirty lists hold slot numbers into the arrays just emptied, so they must be
  // cleared along with them, or later work would use slots that no longer exist.
  freeColliders_.clear();
  freeBodies_.clear();
  dirtyBodies_.clear();
  dirtyColliders_.clear();
  ownObjects_.clear();
  pairs_.Clear();
  events_.clear();
  liveBodies_ = 0;
  // Must come before Create, which passes gravity_ on to the new Bullet world.
  gravity_ = Vector3(0.0f, -9.81f, 0.0f);
  queriesHitTriggers = true;
  collisionRows_.fill(~0u);
  stepDelta_ = 0.0f;
  step_ = 0;
  lastStepTime_ = 0.0;
  LayerMask::ResetNames();
  Create();
}

// ---- slots ----

uint32_t PhysicsWorld::NewColliderSlot() {
  // Freed slots are reused last in, first out. AddCollider takes its reference to the record only
  // after this call, so growing the array cannot leave it dangling.
  if (!freeColliders_.empty()) {
    const uint32_t s = freeColliders_.back();
    freeColliders_.pop_back();
    return s;
  }
  colliders.emplace_back();
  return uint32_t(colliders.size() - 1);
}

uint32_t PhysicsWorld::NewBodySlot() {
  if (!freeBodies_.empty()) {
    const uint32_t s = freeBodies_.back();
    freeBodies_.pop_back();
    return s;
  }
  bodies.emplace_back();
  return uint32_t(bodies.size() - 1);
}

// The Bullet object leaves the world before the record is reset, since the reset destroys it. The
// slot number may still sit in dirtyColliders_; Flush skips it because the record has no collider
// any more.
void PhysicsWorld::FreeColliderSlot(uint32_t slot) {
  ColliderRec& r = colliders[slot];
  if (r.own && r.inWorld) world_->removeCollisionObject(r.own.get());
  // Raising the generation makes handles to the previous occupant stale: SlotOf compares it with
  // the number kept in the component. It has to be carried over the reset, which would otherwise
  // start it afresh.
  const uint32_t generation = r.generation + 1;
  const bool listed = r.listed;  // its entry in ownObjects_ serves whoever takes the slot next
  r = ColliderRec{};
  r.generation = generation;
  r.listed = listed;
  freeColliders_.push_back(slot);
}

void PhysicsWorld::FreeBodySlot(uint32_t slot) {
  BodyRec& b = bodies[slot];
  if (b.body && b.inWorld) world_->removeRigidBody(AsBody(b.body.get()));
  const uint32_t generation = b.generation + 1;
  // Destroys the Bullet body and its compound shape. Colliders must be detached beforehand,
  // because their records refer to this slot by number.
  b = BodyRec{};
  b.generation = generation;
  freeBodies_.push_back(slot);
  --liveBodies_;
}

// Turns a component's stored slot into a usable one, or 0. The slot must be nonzero and in range,
// and its record must point back to this component with the same generation. The range test
// matters after OnReset, when the arrays are short again but a component may still hold an old
// number.
uint32_t PhysicsWorld::SlotOf(const Collider* c) const {
  const uint32_t s = c->slot_;
  return s && s < colliders.size() && colliders[s].collider == c && colliders[s].generation == c->generation_ ? s : 0;
}

uint32_t PhysicsWorld::SlotOf(const Rigidbody* b) const {
  const uint32_t s = b->slot_;
  return s && s < bodies.size() && bodies[s].rigidbody == b && bodies[s].generation == b->generation_ ? s : 0;
}

// Finds the nearest registered body, starting at the collider's own object and walking up through
// its parents. A Rigidbody that has no slot is passed over and the search goes on upwards. Mesh
// colliders always get 0, so they stay static even below a body.
uint32_t PhysicsWorld::FindBodyFor(const Collider* c) const {
  if (&c->GetType() == &MeshCollider::StaticType()) return 0;
  // Rigidbody is final: comparing types is enough, and cheap for the walks after re-parenting.
  for (Transform* t = c->transform(); t; t = t->parent())
    for (const auto& component : t->gameObject()->components())
      if (&component->GetType() == &Rigidbody::StaticType())
        if (uint32_t s = SlotOf(static_cast<const Rigidbody*>(component.get()))) return s;
  return 0;
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider* c) {
  // Adding the same collider twice does nothing.
  if (SlotOf(c)) return;
  const uint32_t slot = NewColliderSlot();
  ColliderRec& r = colliders[slot];
  r.collider = c;
  r.object = c->gameObject();
  r.transform = c->transform();
  // The record works from this copy: Attach files the collider under triggers or solids by it, so
  // it must be set before the Attach call at the end.
  r.trigger = c->isTrigger();
  r.layer = r.object->layer();
  r.shapeDirty = true;
  c->slot_ = slot;
  c->generation_ = r.generation;
  // This only warns; the mesh collider is still added as a static one, because FindBodyFor returns
  // 0 for it.
  if (&c->GetType() == &MeshCollider::StaticType())
    if (const auto* rb = c->GetComponentInParent<Rigidbody>(); rb && !rb->isKinematic())
      Debug::LogWarning("MeshCollider on '" + c->name() + "' is static and does not move with the Rigidbody on '" +
                        rb->name() + "'; use box, sphere or capsule colliders on moving bodies");
  Attach(slot, FindBodyFor(c));
}

void PhysicsWorld::RemoveCollider(Collider* c, bool notify) {
  const uint32_t slot = SlotOf(c);
  if (!slot) return;
  // Read before Detach, which clears the link, because the exit events below still report this
  // body.
  Rigidbody* body = colliders[slot].body ? bodies[colliders[slot].body].rigidbody : nullptr;
  Detach(slot);
  // The record goes before any handler runs, so nothing a handler does can reach it.
  struct Ended {
    Ref<Collider> other;
    Ref<Rigidbody> otherBody;
    bool trigger;
  };
  std::vector<Ended> ended;
  // pairCount is the number of table entries that involve this slot, so a collider touching
  // nothing skips the walk over the whole table.
  if (colliders[slot].pairCount) {
    pairs_.Retain([&](uint64_t key, const PairState& st) {
      const uint32_t a = PairTable::First(key), b = PairTable::Second(key);
      if (a != slot && b != slot) return true;
      const uint32_t other = a == slot ? b : a;
      ColliderRec& o = colliders[other];
      // The other side's count has to drop with the entry, or it would keep counting a pair that
      // is gone.
      --o.pairCount;
      // Only pairs that were announced get an exit event, so handlers don't hear the end of
      // something they never heard begin.
      if (notify && st.announced) ended.push_back({o.collider, o.body ? bodies[o.body].rigidbody : nullptr, st.trigger});
      return false;
    });
  }
  FreeColliderSlot(slot);
  c->slot_ = 0;
  if (!notify || ended.empty()) return;
  // Handlers may destroy objects, so both sides are held as Ref and tested again before each
  // delivery.
  Ref<Collider> self(c);
  Ref<Rigidbody> selfBody(body);
  for (auto& e : ended) {
    if (!self || !e.other) continue;
    Deliver(self.Get(), selfBody.Get(), e.other.Get(), e.otherBody.Get(), e.trigger, ContactPhase::Exit, nullptr);
  }
}

// Nothing is rebuilt here, so several changes before the next Flush cost a single build. A solid
// on a body dirties the whole body, whose shape contains it; anything else dirties only its own
// object. dirtyColliders_ may receive duplicates, which Flush removes.
void PhysicsWorld::ColliderShapeChanged(Collider* c) {
  const uint32_t slot = SlotOf(c);
  if (!slot) return;
  ColliderRec& r = colliders[slot];
  r.shapeDirty = true;
  if (r.body && !r.trigger) {
    if (!bodies[r.body].shapeDirty) dirtyBodies_.push_back(r.body);
    bodies[r.body].shapeDirty = true;
  } else {
    dirtyColliders_.push_back(slot);
  }
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (SlotOf(rb)) return;
  const uint32_t slot = NewBodySlot();
  ++liveBodies_;
  BodyRec& b = bodies[slot];
  b.rigidbody = rb;
  b.transform = rb->transform();
  rb->slot_ = slot;
  rb->generation_ = b.generation;
  // No motion state is given: poses are copied by PushTransforms and PullTransforms. The body
  // starts with the empty shape and outside the world until Flush builds it.
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, emptyShape_);
  auto* body = new btRigidBody(info);
  // The three user indices describe the body to whoever meets it in Bullet: its slot, its kind,
  // and the slot of its single collider, or 0 if there isn't exactly one used directly.
  body->setUserIndex(int(slot));
  body->setUserIndex2(kBodyObject);
  body->setUserIndex3(0);
  b.body.reset(body);
  const Pose pose = TransformPose(b.transform);
  body->setWorldTransform(ToBullet(pose));
  body->setInterpolationWorldTransform(body->getWorldTransform());
  b.written = b.previous = pose;
  b.scale = rb->transform()->lossyScale();
  ApplyBodySettings(slot);
  // Set before the adoption below, so that Attach sees the flag and does not list the body a
  // second time.
  b.shapeDirty = true;
  dirtyBodies_.push_back(slot);
  // Adopt the colliders below for which this is now the nearest body.
  std::vector<Collider*> below;
  rb->gameObject()->GetComponentsInChildren<Collider>(below);
  for (Collider* c : below) {
    const uint32_t cs = SlotOf(c);
    // FindBodyFor can return this body because its slot was stored above. Colliders below an inner
    // body find that one first and are left alone.
    if (cs && colliders[cs].body != slot && FindBodyFor(c) == slot) {
      Detach(cs);
      Attach(cs, slot);
    }
  }
}

void PhysicsWorld::RemoveBody(Rigidbody* rb, bool notify) {
  const uint32_t slot = SlotOf(rb);
  if (!slot) return;
  // Copied first, because Detach erases entries from the very lists being walked.
  std::vector<Collider*> attached;
  for (uint32_t s : bodies[slot].solids) attached.push_back(colliders[s].collider);
  for (uint32_t s : bodies[slot].triggers) attached.push_back(colliders[s].collider);
  for (Collider* c : attached) Detach(SlotOf(c));
  FreeBodySlot(slot);
  // Cleared before colliders are attached again, so that FindBodyFor passes over this Rigidbody
  // and finds an outer one or 0.
  rb->slot_ = 0;
  // Colliders that stay in the world fall back to an outer body or become static.
  for (Collider* c : attached) {
    // Without notify no collider stays: all those attached to the body are removed along with it.
    const bool stays = notify && c->gameObject()->activeInHierarchy() && c->isActiveAndEnabled();
    if (stays)
      Attach(SlotOf(c), FindBodyFor(c));
    else
      RemoveCollider(c, notify);
  }
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* rb) {
  if (const uint32_t slot = SlotOf(rb)) ApplyBodySettings(slot);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
  const uint32_t slot = SlotOf(c);
  if (!slot) return nullptr;
  // Re-parented since the last step: answer from the hierarchy; the world follows at the next flush.
  const uint32_t body = World::hierarchyVersion() != hierarchySeen_ ? FindBodyFor(c) : colliders[slot].body;
  return body ? bodies[body].rigidbody : nullptr;
}

// The record owns the returned object. Rebuilding the shape keeps the same btRigidBody, so the
// pointer stays good until the body is removed or the world is reset.
btRigidBody* PhysicsWorld::BulletBody(const Rigidbody* rb) const {
  const uint32_t slot = SlotOf(rb);
  return slot ? AsBody(bodies[slot].body.get()) : nullptr;
}

// The collider must be detached when this is called, or its slot would end up in the lists of two
// bodies. Only lists and flags change here; Bullet sees the result at the next Flush.
void PhysicsWorld::Attach(uint32_t slot, uint32_t body) {
  ColliderRec& r = colliders[slot];
  r.body = body;
  if (!body) {
    dirtyColliders_.push_back(slot);
    return;
  }
  BodyRec& b = bodies[body];
  // Tells PushTransforms to compare these colliders' poses with the body's. Colliders on the
  // body's own object move with it and need no such check.
  if (r.object != b.rigidbody->gameObject()) b.hasChildColliders = true;
  if (r.trigger) {
    b.triggers.push_back(slot);
    dirtyColliders_.push_back(slot);
  } else {
    b.solids.push_back(slot);
    if (!b.shapeDirty) dirtyBodies_.push_back(body);
    b.shapeDirty = true;
  }
}

// Leaves the collider outside the world and without a body, so the caller must follow with Attach
// or free the slot. Removing a trigger leaves the body untouched; removing a solid forces a
// rebuild.
void PhysicsWorld::Detach(uint32_t slot) {
  ColliderRec& r = colliders[slot];
  if (r.own && r.inWorld) {
    world_->removeCollisionObject(r.own.get());
    r.inWorld = false;
  }
  if (r.body) {
    BodyRec& b = bodies[r.body];
    std::erase(b.triggers, slot);
    if (std::erase(b.solids, slot)) {
      // The body may point at this collider's shape: take it out until it is rebuilt.
      btRigidBody* body = AsBody(b.body.get());
      if (b.inWorld) {
        world_->removeRigidBody(body);
        b.inWorld = false;
      }
      // The body lets go of its shape before the compound is freed below, and before the
      // collider's own shape can be freed by the caller.
      body->setCollisionShape(emptyShape_);
      body->setUserIndex2(kBodyObject);
      body->setUserIndex3(0);
      body->setUserPointer(nullptr);
      b.builtShape.reset();
      if (!b.shapeDirty) dirtyBodies_.push_back(r.body);
      b.shapeDirty = true;
    }
  }
  r.body = 0;
  r.child = -1;
}

// ---- shapes ----

void PhysicsWorld::BuildColliderShape(uint32_t slot) {
  ColliderRec& r = colliders[slot];
  Collider* c = r.collider;
  const Vector3 scale = c->transform()->lossyScale();
  const Vector3 as = Abs(scale);
  r.scale = scale;
  r.local = Pose{};
  // Whatever used the old shape has already let go of it (bodies are unbuilt, objects removed).
  r.shape.reset();
  // The mesh data goes after the shape, which points into it.
  r.mesh.reset();
  btCollisionShape* shape = nullptr;
  if (auto* box = dynamic_cast<BoxCollider*>(c)) {
    const Vector3 half = Vector3::Scale(box->size(), as) * 0.5f;
    const float smallest = std::max(1e-4f, std::min({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}));
    auto* b = new btBoxShape(ToBullet(Vector3::Max(Abs(half), Vector3(1e-4f, 1e-4f, 1e-4f))));
    // Bullet's box keeps its margin inside the half extents, so a thin box needs a smaller one. A
    // box 0.1 thick has a half extent of 0.05 and gets a margin of 0.025 instead of 0.04.
    b->setMargin(std::min(kBoxMargin, smallest * 0.5f));
    shape = b;
    r.local.position = Vector3::Scale(box->center(), scale);
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
    // A sphere can't be stretched into an ellipsoid, so the largest axis decides: radius 0.5 at
    // scale (1, 2, 3) becomes 1.5.
    const float radius = std::fabs(sphere->radius()) * std::max({as.x, as.y, as.z});
    shape = new btSphereShape(std::max(radius, 1e-4f));
    r.local.position = Vector3::Scale(sphere->center(), scale);
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
    const int axis = std::clamp(capsule->direction(), 0, 2);
    // The radius follows the larger of the two scales across the axis, the height only the scale
    // along it.
    const float across = axis == 0 ? std::max(as.y, as.z) : axis == 1 ? std::max(as.x, as.z) : std::max(as.x, as.y);
    const float radius = std::max(std::fabs(capsule->radius()) * across, 1e-4f);
    const float height = std::fabs(capsule->height()) * (axis == 0 ? as.x : axis == 1 ? as.y : as.z);
    // Bullet wants the length between the centres of the two caps. Height 2 and radius 0.5 give 1;
    // a height below the diameter gives 0, which is a sphere.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    if (axis == 0)
      shape = new btCapsuleShapeX(radius, cylinder);
    else if (axis == 1)
      shape = new btCapsuleShape(radius, cylinder);
    else
      shape = new btCapsuleShapeZ(radius, cylinder);
    r.local.position = Vector3::Scale(capsule->center(), scale);
  } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(c)) {
    const auto& vertices = meshCollider->vertices();
    const auto& indices = meshCollider->indices();
    std::string error;
    // Bullet reads the arrays without checking, so a bad index would read outside the vertices.
    // Only the first error found is kept and reported.
    if (indices.size() % 3 != 0) error = std::to_string(indices.size()) + " indices do not make whole triangles";
    for (int i : indices)
      if (error.empty() && (i < 0 || size_t(i) >= vertices.size()))
        error = "index " + std::to_string(i) + " is outside the " + std::to_string(vertices.size()) + " vertices";
    if (!error.empty())
      Debug::LogError("MeshCollider on '" + c->name() + "': " + error + "; it collides with nothing");
    if (error.empty() && !indices.empty()) {
      auto mesh = std::make_unique<MeshData>();
      mesh->vertices.reserve(vertices.size() * 3);
      for (const Vector3& v : vertices) {
        const Vector3 s = Vector3::Scale(v, scale);
        mesh->vertices.insert(mesh->vertices.end(), {s.x, s.y, s.z});
      }
      mesh->indices = indices;
      // Bullet keeps these pointers and copies nothing, so the vectors must not be resized after
      // this and must live as long as the shape. Moving the unique_ptr into the record leaves
      // their addresses unchanged.
      mesh->array.reset(new btTriangleIndexVertexArray(int(indices.size() / 3), mesh->indices.data(),
                                                       3 * int(sizeof(int)), int(vertices.size()),
                                                       mesh->vertices.data(), 3 * int(sizeof(float))));
      shape = new btBvhTriangleMeshShape(mesh->array.get(), true);
      r.mesh = std::move(mesh);
    } else {
      // A broken or empty mesh still gets a shape, so the record can be placed like the others.
      shape = new btEmptyShape();
    }
  }
  // Read back by ChildShapesCollide to find the layer. A new collider type needs its own branch
  // above, because shape starts out null.
  shape->setUserIndex(int(slot));
  r.shape.reset(shape);
  r.shapeDirty = false;
}

// Rebuilds the body's shape from its solids while it is out of the world. Putting it back gives it
// a new broadphase proxy, so its pairs are made again under the current layers and flags.
void PhysicsWorld::BuildBody(uint32_t slot) {
  BodyRec& b = bodies[slot];
  btRigidBody* body = AsBody(b.body.get());
  if (b.inWorld) {
    world_->removeRigidBody(body);
    b.inWorld = false;
  }
  // From here on the body refers to neither the compound nor any collider shape, so both can be
  // freed safely in the steps below.
  body->setCollisionShape(emptyShape_);
  b.builtShape.reset();
  const Transform* bt = b.transform;
  const Pose bodyPose = TransformPose(bt);
  b.scale = bt->lossyScale();
  b.layerBits = 0;
  b.collisionMask = 0;
  btCollisionShape* shape = emptyShape_;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRec& r = colliders[b.solids[i]];
    r.child = int(i);
    r.layer = r.object->layer();
    // The body carries the union of its colliders' layers and of what those layers collide with.
    // Solids on layers 2 and 5 give the bits 4 + 32 = 36.
    b.layerBits |= 1u << r.layer;
    b.collisionMask |= collisionRows_[size_t(r.layer)];
    if (r.shapeDirty || !r.shape) BuildColliderShape(b.solids[i]);
    // The shape's pose in body space, measured between transforms. PushTransforms later compares
    // against it to notice a collider that moved relative to its body.
    r.relative = Relative(bodyPose, Compose(TransformPose(r.transform), r.local));
  }
  int kind = kBodyObject;
  uint32_t single = 0;
  // A lone collider without an offset serves as the body's shape directly. With an offset, say a
  // box centred at (0, 1, 0), even a single collider needs a compound to carry it.
  if (b.solids.size() == 1 && NearlyIdentity(colliders[b.solids[0]].relative)) {
    shape = colliders[b.solids[0]].shape.get();
    single = b.solids[0];
  } else if (!b.solids.empty()) {
    // Asks Bullet for a bounds tree over the children only when there are more than four; for a
    // few, testing each is enough.
    auto* compound = new btCompoundShape(b.solids.size() > 4, int(b.solids.size()));
    for (uint32_t s : b.solids) compound->addChildShape(ToBullet(colliders[s].relative), colliders[s].shape.get());
    b.builtShape.reset(compound);
    shape = compound;
    kind = kCompoundBodyObject;
  }
  body->setCollisionShape(shape);
  body->setUserIndex2(kind);
  body->setUserIndex3(int(single));
  body->setUserPointer(single ? colliders[single].collider : nullptr);
  b.shapeDirty = false;
  // Needs the new shape, from which it computes the inertia, and must run before the body is
  // added, because Bullet sorts bodies by their static and kinematic flags at that point.
  ApplyBodySettings(slot);
  AddObject(body, true, b.layerBits, false);
  b.inWorld = true;
  ActivateForRole(body, b.kinematic, b.rigidbody->sleepThreshold());
  FollowBody(slot);
}

// Kinematic bodies and those with a threshold of zero never sleep. The forced setter is needed
// because Bullet's ordinary one won't leave DISABLE_DEACTIVATION. A body in another state is left
// as it is, so a settings change does not wake it here.
void PhysicsWorld::ActivateForRole(btCollisionObject* body, bool kinematic, float sleepThreshold) {
  if (kinematic || sleepThreshold <= 0.0f)
    body->forceActivationState(DISABLE_DEACTIVATION);
  else if (body->getActivationState() == DISABLE_DEACTIVATION)
    body->forceActivationState(ACTIVE_TAG);
}

// Copies all of the Rigidbody's settings to Bullet and may be called at any time. It also runs
// when the step length changes, since the damping depends on it.
void PhysicsWorld::ApplyBodySettings(uint32_t slot) {
  BodyRec& b = bodies[slot];
  Rigidbody* rb = b.rigidbody;
  btRigidBody* body = AsBody(b.body.get());
  const bool wasKinematic = b.kinematic;
  b.kinematic = rb->isKinematic();
  b.interpolate = rb->interpolation() == RigidbodyInterpolation::Interpolate;
  int flags = body->getCollisionFlags();
  if (b.kinematic) {
    body->setMassProps(0.0f, btVector3(0, 0, 0));
    // Bullet marks zero-mass bodies static; a kinematic one must stay in the moving set.
    flags = (body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // Kept above zero because Bullet takes a mass of 0 to mean an immovable body.
    const float mass = std::max(rb->mass(), 1e-6f);
    // A body without solid colliders has no extent to turn about.
    if (body->getCollisionShape() != emptyShape_) body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  }
  // The flag stops Bullet from giving the body the world's gravity again when it is added or when
  // the world's gravity changes.
  if (rb->useGravity()) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(b.kinematic ? btVector3(0, 0, 0) : ToBullet(gravity_));
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  body->setCollisionFlags(flags);
  // Brings the world-space inertia up to date with the mass properties just set.
  body->updateInertiaTensor();
  const RigidbodyConstraints k = rb->constraints();
  // A factor of 0 on an axis cancels forces and impulses along it, which freezes that axis.
  body->setLinearFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                  HasFlag(k, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                  HasFlag(k, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                   HasFlag(k, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                   HasFlag(k, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
  const float dt = Time::fixedDeltaTime();
  body->setDamping(DampingFor(rb->drag(), dt), DampingFor(rb->angularDrag(), dt));
  // The threshold is kinetic energy per unit of mass, so v² / 2 = threshold gives the speed: 0.005
  // becomes 0.1. The same number serves as linear and angular speed limit.
  const float sleepSpeed = std::sqrt(2.0f * std::max(rb->sleepThreshold(), 0.0f));
  body->setSleepingThresholds(sleepSpeed, sleepSpeed);
  if (b.inWorld) ActivateForRole(body, b.kinematic, rb->sleepThreshold());
  // Which pairs a body makes depends on whether it is kinematic: let the broadphase pair it again.
  if (wasKinematic != b.kinematic && b.inWorld) {
    if (!b.shapeDirty) dirtyBodies_.push_back(slot);
    b.shapeDirty = true;
  }
}

void PhysicsWorld::AddObject(btCollisionObject* object, bool body, uint32_t layers, bool trigger) {
  // Pairs are made by PairFilter; the filter fields serve the queries' first cut.
  const int group = int(layers), mask = trigger ? kTriggerBit : 0;
  // A rigid body has to enter through addRigidBody, which also enlists it for simulation.
  if (body)
    world_->addRigidBody(AsBody(object), group, mask);
  else
    world_->addCollisionObject(object, group, mask);
}

// Creates the separate object on first use and reuses it later. Taking it out and adding it again
// gives it a new broadphase proxy, so a changed layer takes effect.
void PhysicsWorld::PlaceColliderObject(uint32_t slot) {
  ColliderRec& r = colliders[slot];
  if (!r.own) {
    r.own.reset(new btCollisionObject());
    r.own->setUserIndex(int(slot));
    r.own->setUserIndex2(kColliderObject);
    r.own->setUserIndex3(int(slot));
    r.own->setUserPointer(r.collider);
  }
  btCollisionObject* o = r.own.get();
  if (r.inWorld) {
    world_->removeCollisionObject(o);
    r.inWorld = false;
  }
  r.layer = r.object->layer();
  if (r.shapeDirty || !r.shape) BuildColliderShape(slot);
  o->setCollisionShape(r.shape.get());
  int flags = r.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  const Pose objectPose = TransformPose(r.transform);
  // The transform's own pose without the local offset, as PushTransforms compares it directly with
  // the transform.
  r.world = objectPose;
  if (r.body) {
    // A trigger moving with its body: placed from the body's pose after every step.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // The offset is measured between transforms but applied to the Bullet pose. The two can
    // differ: an interpolated body's transform shows a pose between two steps.
    r.relative = Relative(TransformPose(bodies[r.body].transform), Compose(objectPose, r.local));
    o->setWorldTransform(ToBullet(Compose(BodyPose(r.body), r.relative)));
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    o->setWorldTransform(ToBullet(Compose(objectPose, r.local)));
  }
  o->setCollisionFlags(flags);
  AddObject(o, false, 1u << r.layer, r.trigger);
  r.inWorld = true;
  if (!r.listed) {
    r.listed = true;
    ownObjects_.push_back(slot);
  }
  // Static objects rest like Bullet's static bodies; attached triggers are always checked.
  o->forceActivationState(r.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// Run after some hierarchy change. Colliders whose nearest body is still the same are left alone,
// so only those really re-parented cost a rebuild.
void PhysicsWorld::ReattachMoved() {
  hierarchySeen_ = World::hierarchyVersion();
  for (uint32_t s = 1; s < colliders.size(); ++s) {
    if (!colliders[s].collider) continue;
    const uint32_t body = FindBodyFor(colliders[s].collider);
    if (body == colliders[s].body) continue;
    Detach(s);
    Attach(s, body);
  }
}

void PhysicsWorld::Flush() {
  if (World::hierarchyVersion() != hierarchySeen_) ReattachMoved();
  if (dirtyBodies_.empty() && dirtyColliders_.empty()) return;
  // Bodies first: a trigger placed after them reads their new pose.
  auto bodiesNow = std::move(dirtyBodies_);
  dirtyBodies_.clear();
  for (uint32_t s : bodiesNow)
    if (bodies[s].rigidbody && bodies[s].shapeDirty) BuildBody(s);
  auto collidersNow = std::move(dirtyColliders_);
  dirtyColliders_.clear();
  // Duplicates are removed because PlaceColliderObject, unlike BuildBody, has no flag to stop a
  // second run.
  std::sort(collidersNow.begin(), collidersNow.end());
  collidersNow.erase(std::unique(collidersNow.begin(), collidersNow.end()), collidersNow.end());
  for (uint32_t s : collidersNow) {
    ColliderRec& r = colliders[s];
    // Skips freed slots, and solids that have joined a body since they were listed, because the
    // body's shape already contains them.
    if (r.collider && (r.body == 0 || r.trigger)) PlaceColliderObject(s);
  }
}

// ---- poses ----

Pose PhysicsWorld::BodyPose(uint32_t slot) const { return FromBullet(bodies[slot].body->getWorldTransform()); }

// Records what it wrote, so that PushTransforms and OnFrame can tell it from a move by other code.
// Without that, each simulated move would come back as a teleport.
void PhysicsWorld::WriteBodyPose(uint32_t slot, const Pose& pose) {
  BodyRec& b = bodies[slot];
  Transform* t = b.transform;
  t->SetRotation(pose.rotation);
  t->SetPosition(pose.position);
  // A root keeps the values as given; a parented transform may round them, and the next comparison
  // must see its own write, so that one is read back.
  b.written = t->parent() ? TransformPose(t) : pose;
}

// Triggers are separate objects, so Bullet does not move them with the body. Their bounds are
// updated at once because the world does not refresh all bounds by itself.
void PhysicsWorld::FollowBody(uint32_t slot) {
  const BodyRec& b = bodies[slot];
  if (b.triggers.empty()) return;
  const Pose pose = BodyPose(slot);
  for (uint32_t s : b.triggers) {
    ColliderRec& r = colliders[s];
    if (!r.inWorld) continue;
    r.own->setWorldTransform(ToBullet(Compose(pose, r.relative)));
    world_->updateSingleAabb(r.own.get());
  }
}

// Jumps without changing the velocity; a null argument keeps that part of the current Bullet pose.
// Setting the interpolation pose too keeps Bullet from deriving a velocity from the jump for a
// kinematic body.
void PhysicsWorld::Teleport(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
  const uint32_t slot = SlotOf(rb);
  if (!slot) return;
  BodyRec& b = bodies[slot];
  btRigidBody* body = AsBody(b.body.get());
  Pose pose = BodyPose(slot);
  if (position) pose.position = *position;
  if (rotation) pose.rotation = *rotation;
  body->setWorldTransform(ToBullet(pose));
  body->setInterpolationWorldTransform(body->getWorldTransform());
  body->activate(true);
  if (b.inWorld) world_->updateSingleAabb(body);
  if (b.interpolate) {
    // Only what was set jumps; the rest keeps being shown between steps.
    if (position) {
      b.transform->SetPosition(*position);
      // The blend's starting point jumps as well, or OnFrame would slide the object over from its
      // old place.
      b.previous.position = *position;
    }
    if (rotation) {
      b.transform->SetRotation(*rotation);
      b.previous.rotation = *rotation;
    }
    b.written = TransformPose(b.transform);
  } else {
    WriteBodyPose(slot, pose);
    b.previous = pose;
  }
  FollowBody(slot);
}

// Only stores the target; the next PushTransforms applies it, and a later call before that
// replaces it. Position and rotation have separate flags, so setting one leaves the other to the
// simulation.
void PhysicsWorld::SetMoveTarget(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
  const uint32_t slot = SlotOf(rb);
  if (!slot) return;
  BodyRec& b = bodies[slot];
  if (position) {
    b.movePosition = true;
    b.moveTarget.position = *position;
  }
  if (rotation) {
    b.moveRotation = true;
    b.moveTarget.rotation = *rotation;
  }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBullet(gravity));
  // Bullet hands new gravity only to bodies that are awake, so each one is set here and woken; a
  // sleeping body would otherwise stay where it is.
  for (size_t s = 1; s < bodies.size(); ++s) {
    BodyRec& b = bodies[s];
    if (!b.rigidbody || b.kinematic || !b.rigidbody->useGravity()) continue;
    AsBody(b.body.get())->setGravity(ToBullet(gravity));
    b.body->activate(true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                    std::to_string(b));
    return;
  }
  // Both directions are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row
  // 3 and bit 3 of row 5.
  auto set = [&](int row, int column) {
    if (ignore)
      collisionRows_[size_t(row)] &= ~(1u << column);
    else
      collisionRows_[size_t(row)] |= 1u << column;
  };
  set(a, b);
  set(b, a);
  // Existing pairs were made under the old matrix: let every object be paired again.
  for (size_t s = 1; s < bodies.size(); ++s)
    if (bodies[s].rigidbody && bodies[s].inWorld && !bodies[s].shapeDirty) {
      bodies[s].shapeDirty = true;
      dirtyBodies_.push_back(uint32_t(s));
    }
  for (size_t s = 1; s < colliders.size(); ++s)
    if (colliders[s].collider && colliders[s].inWorld) dirtyColliders_.push_back(uint32_t(s));
}

// Brings Bullet up to date with moves, scales and layers changed by other code, then flushes. A
// pending move target is applied instead of the transform check for that body in this pass.
// beforeStep is set only when a step follows.
void PhysicsWorld::PushTransforms(bool beforeStep) {
  // Layers are looked at only when some object's layer changed since the last look.
  const bool layersChanged = World::layerVersion() != layersSeen_;
  layersSeen_ = World::layerVersion();
  for (size_t s = 1; s < bodies.size(); ++s) {
    BodyRec& b = bodies[s];
    if (!b.rigidbody) continue;
    btRigidBody* body = AsBody(b.body.get());
    const Transform* t = b.transform;
    if (b.movePosition || b.moveRotation) {
      Pose target = BodyPose(uint32_t(s));
      if (b.movePosition) target.position = b.moveTarget.position;
      if (b.moveRotation) target.rotation = b.moveTarget.rotation;
      body->setWorldTransform(ToBullet(target));
      // A kinematic body keeps its interpolation pose, from which Bullet derives its velocity.
      if (!b.kinematic) body->setInterpolationWorldTransform(body->getWorldTransform());
      body->activate(true);
      b.movePosition = b.moveRotation = false;
      // Tells PullTransforms to write this pose to the transform, which a kinematic body would
      // otherwise not get.
      b.moved = true;
      FollowBody(uint32_t(s));
    } else {
      const Pose now = TransformPose(t);
      // A difference from the last write means other code moved the object, so the body jumps
      // there, and previous follows so that no blend spans the jump.
      if (!SamePose(now, b.written)) {
        body->setWorldTransform(ToBullet(now));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->activate(true);
        b.written = b.previous = now;
        FollowBody(uint32_t(s));
      }
    }
    // Scale changes have no notice: look for them here.
    bool rebuild = t->lossyScale() != b.scale;
    // The loop is skipped unless a layer changed somewhere or the body has colliders on other
    // objects. A layer change rebuilds the body but keeps the shapes; a child's move or rescale
    // rebuilds its shape too.
    for (size_t i = 0; (layersChanged || b.hasChildColliders) && i < b.solids.size(); ++i) {
      ColliderRec& r = colliders[b.solids[i]];
      if (r.object->layer() != r.layer) rebuild = true;
      if (b.hasChildColliders && r.transform != t &&
          (r.transform->lossyScale() != r.scale ||
           !SamePose(Relative(TransformPose(t), Compose(TransformPose(r.transform), r.local)), r.relative)))
        rebuild = r.shapeDirty = true;
    }
    if (rebuild && !b.shapeDirty) {
      b.shapeDirty = true;
      dirtyBodies_.push_back(uint32_t(s));
    }
    if (beforeStep && b.interpolate) b.previous = BodyPose(uint32_t(s));  // where the step starts from
  }
  for (size_t i = 0; i < ownObjects_.size();) {
    const uint32_t s = ownObjects_[i];
    ColliderRec& r = colliders[s];
    if (!r.collider || !r.own || !r.inWorld) {
      // Gone or out of the world: it is listed again when it is placed again.
      r.listed = false;
      // The last entry takes this place, so i stays put and that entry is looked at next.
      ownObjects_[i] = ownObjects_.back();
      ownObjects_.pop_back();
      continue;
    }
    ++i;
    const Transform* t = r.transform;
    const bool rescaled = t->lossyScale() != r.scale;
    if ((layersChanged && r.object->layer() != r.layer) || rescaled) {
      // Only a new scale needs a new shape; for a layer change it is enough to place the object
      // again.
      r.shapeDirty |= rescaled;
      dirtyColliders_.push_back(s);
      continue;
    }
    if (r.body) {
      // A trigger on an object below its body: follow that object's own moves too.
      const Transform* bt = bodies[r.body].transform;
      // A trigger on the body's own object needs no check, as FollowBody already moves it.
      if (t != bt) {
        const Pose rel = Relative(TransformPose(bt), Compose(TransformPose(t), r.local));
        if (!SamePose(rel, r.relative)) {
          r.relative = rel;
          r.own->setWorldTransform(ToBullet(Compose(BodyPose(r.body), rel)));
          world_->updateSingleAabb(r.own.get());
        }
      }
      continue;
    }
    const Pose now = TransformPose(t);
    if (!SamePose(now, r.world)) {
      r.world = now;
      r.own->setWorldTransform(ToBullet(Compose(now, r.local)));
      world_->updateSingleAabb(r.own.get());
    }
  }
  Flush();
}

// Copies the poses after a step to the transforms. Kinematic bodies are written only if a move
// target was applied, since otherwise their pose came from the transform in the first place.
void PhysicsWorld::PullTransforms() {
  for (size_t s = 1; s < bodies.size(); ++s) {
    BodyRec& b = bodies[s];
    if (!b.rigidbody || !b.inWorld) continue;
    const bool moved = b.moved;
    b.moved = false;
    if (b.kinematic) {
      if (!moved) continue;
    } else if (!b.body->isActive()) {
      // Write the pose once more as it falls asleep: the step that put it to sleep moved it.
      if (b.asleep) continue;
      b.asleep = true;
    } else {
      b.asleep = false;
    }
    // Interpolated bodies are written by OnFrame instead, but their triggers still follow the real
    // pose here.
    if (!b.interpolate) WriteBodyPose(uint32_t(s), BodyPose(uint32_t(s)));
    FollowBody(uint32_t(s));
  }
}

// Makes transform edits visible to Bullet without a step. Passing false keeps the interpolation's
// starting pose from being replaced between steps.
void PhysicsWorld::SyncTransforms() { PushTransforms(false); }

void PhysicsWorld::OnFixedStep(float dt) {
  if (dt != stepDelta_) {
    // Damping factors depend on the step length.
    stepDelta_ = dt;
    for (size_t s = 1; s < bodies.size(); ++s)
      if (bodies[s].rigidbody) ApplyBodySettings(uint32_t(s));
  }
  PushTransforms(true);
  // With 0 substeps Bullet advances by exactly dt in one go and keeps no time of its own to catch
  // up on.
  world_->stepSimulation(dt, 0, dt);
  lastStepTime_ = Time::timeAsDouble();
  ++step_;
  PullTransforms();
  // Contacts come after the poses are written back, so event handlers see non-interpolated objects
  // where the step left them.
  ScanContacts();
  DispatchEvents();
}

void PhysicsWorld::OnFrame() {
  const float dt = Time::fixedDeltaTime();
  // The share of a step that has passed since the last one: 0.005 s into a step of 0.02 s gives
  // 0.25, so a body going from x = 1 to x = 2 is shown at 1.25. The clamp holds a late frame at
  // the current pose instead of running past it.
  const float alpha = float(std::clamp((Time::timeAsDouble() - lastStepTime_) / double(dt), 0.0, 1.0));
  for (size_t s = 1; s < bodies.size(); ++s) {
    BodyRec& b = bodies[s];
    if (!b.rigidbody || !b.interpolate) continue;
    const Pose now = TransformPose(b.transform);
    if (!SamePose(now, b.written)) {
      // Moved by code since it was last shown: that is where the body is now.
      Teleport(b.rigidbody, &now.position, &now.rotation);
      continue;
    }
    const Pose current = BodyPose(uint32_t(s));
    WriteBodyPose(uint32_t(s), {Vector3::Lerp(b.previous.position, current.position, alpha),
                                Quaternion::Slerp(b.previous.rotation, current.rotation, alpha)});
  }
}

}  // namespace engine::phys
