// Physics: world settings and the queries, answered by Bullet's contact and ray tests and filtered
// by each collider's own layer and trigger flag.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace phys {
namespace {

// An explicit Ignore or Collide overrides the world's setting; only UseGlobal consults it.
bool HitsTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// The first cut, on the broadphase proxy alone: its layers (all of a compound body's) and, for a
// trigger, the trigger bit.
bool MayReport(const btBroadphaseProxy* proxy, uint32_t layerMask, bool triggers) {
  // With a mask of ~(1 << 2), a proxy on layer 2 alone has group bits 4, the AND gives 0 and the
  // object is skipped before any shape test.
  return (uint32_t(proxy->m_collisionFilterGroup) & layerMask) &&
         (triggers || !(proxy->m_collisionFilterMask & kTriggerBit));
}

// The collider a query reached on `object`, or none when a compound child's own layer or trigger
// flag rules it out. Objects of one collider passed MayReport already.
Collider* Reached(const PhysicsWorld& w, const btCollisionObject* object, int child, uint32_t layerMask, bool triggers) {
  // A compound has many colliders, so its user pointer cannot name the one that was hit; the child
  // index does.
  if (!w.IsCompoundBody(object)) return static_cast<Collider*>(object->getUserPointer());
  const uint32_t c = w.ColliderOf(object, child);
  if (!c) return nullptr;
  const ColliderRec& r = w.colliders[c];
  // A compound with children on layers 3 and 5 passes MayReport for a mask of 1 << 3, so a hit on
  // the layer 5 child has to be refused here.
  return ((1u << r.layer) & layerMask) && (triggers || !r.trigger) ? r.collider : nullptr;
}

}  // namespace

// Bullet reports the points of one object (and of one compound child) one after another, so a
// collider is reported twice only in a row: comparing with the last one found is enough.

int PhysicsWorld::Overlap(const btCollisionShape& shape, const Pose& pose, std::span<Collider*> results, int layerMask,
                          QueryTriggerInteraction queryTriggers) {
  Flush();
  // The probe lives on the stack and is never added to the world; contactTest only needs its shape
  // and pose. The const_cast is there because Bullet's setter takes a non-const pointer.
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBullet(pose));

  struct Callback final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject* probe;
    std::span<Collider*> out;
    uint32_t mask;
    bool triggers;
    int count = 0;
    Collider* last = nullptr;
    Callback(const PhysicsWorld& w, const btCollisionObject* p, std::span<Collider*> o, uint32_t m, bool t)
        : world(w), probe(p), out(o), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayReport(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      // A positive distance is a gap between the shapes. Exactly 0 still counts as an overlap.
      if (cp.getDistance() > 0.0f) return 0;
      // The probe can arrive as either wrapper, so the other one is the object that was found.
      const bool first = w0->getCollisionObject() != probe;
      const btCollisionObjectWrapper* hit = first ? w0 : w1;
      // The child number is taken from the wrapper when it has one, else from the index argument
      // of the same side. Mixing up the sides would look up the wrong collider.
      const int child = hit->m_index >= 0 ? hit->m_index : (first ? index0 : index1);
      Collider* c = Reached(world, hit->getCollisionObject(), child, mask, triggers);
      if (!c || c == last) return 0;
      last = c;
      // Once the buffer is full, count stays put and later colliders are dropped, so the return
      // value never exceeds the buffer size.
      if (size_t(count) < out.size()) out[size_t(count++)] = c;
      return 0;
    }
  } callback(*this, &probe, results, uint32_t(layerMask), HitsTriggers(*this, queryTriggers));
  world_->contactTest(&probe, callback);
  return callback.count;
}

// Serves both the nearest-hit and the all-hits query. With closestOnly, only results[0] is written
// and the return value is 0 or 1.
int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::span<RaycastHit> results, bool closestOnly, int layerMask,
                          QueryTriggerInteraction queryTriggers) {
  // An infinite maxDistance becomes 100000 here, which keeps the ray's end point finite.
  const float length = std::min(maxDistance, Physics::kMaxRayDistance);
  const Vector3 dir = direction.Normalized();
  // The negated comparison also refuses a NaN length, which std::min passes through from its first
  // argument.
  if (results.empty() || !(length > 0.0f) || dir.SqrMagnitude() == 0.0f) return 0;
  Flush();
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);

  struct Callback final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    std::span<RaycastHit> out;
    bool closest;
    uint32_t mask;
    bool triggers;
    float length;
    int count = 0;
    Callback(const PhysicsWorld& w, std::span<RaycastHit> o, bool c, uint32_t m, bool t, float l)
        : world(w), out(o), closest(c), mask(m), triggers(t), length(l) {
      // GJK gives convex shapes exact hit normals; the default cast only approximates them.
      m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayReport(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
      const btCollisionObject* o = hit.m_collisionObject;
      // One index with two meanings: the child number for a compound, the triangle for a mesh.
      // Hence the compound test before it is used.
      const int index = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : -1;
      const bool compound = world.IsCompoundBody(o);
      Collider* c = Reached(world, o, compound ? index : -1, mask, triggers);
      // Returning the fraction unchanged leaves the ray at its present length, so a collider
      // behind a filtered one can still be found.
      if (!c) return m_closestHitFraction;
      RaycastHit result;
      // The fraction runs from 0 to 1 along the ray: at a length of 100000, a fraction of 0.00005
      // is a distance of 5.
      result.distance = hit.m_hitFraction * length;
      // Bullet may give the normal in the object's local space, in which case the object's
      // rotation brings it to world space.
      const btVector3 n = normalInWorldSpace ? hit.m_hitNormalLocal : o->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
      result.normal = FromBullet(n).Normalized();
      result.collider = c;
      result.triangleIndex = !compound && &c->GetType() == &MeshCollider::StaticType() ? index : -1;
      if (closest) {
        // Bullet only offers hits nearer than the nearest so far.
        m_closestHitFraction = hit.m_hitFraction;
        m_collisionObject = o;
        out[0] = result;
        count = 1;
      } else if (count > 0 && out[size_t(count - 1)].collider == c) {
        // Several triangles of one mesh can be hit in a row; they share one entry, which keeps the
        // smallest distance.
        if (result.distance < out[size_t(count - 1)].distance) out[size_t(count - 1)] = result;  // its nearest hit
      } else if (size_t(count) < out.size()) {
        out[size_t(count++)] = result;
      }
      // In the all-hits mode this is still Bullet's initial 1, so the ray is never shortened and
      // farther colliders keep coming. In the closest mode it is the fraction just stored.
      return m_closestHitFraction;
    }
  } callback(*this, results, closestOnly, uint32_t(layerMask), HitsTriggers(*this, queryTriggers), length);
  world_->rayTest(from, to, callback);
  // The points are filled in last, for the entries actually written. They are computed from the
  // distance, so they lie on the caller's ray.
  for (int i = 0; i < callback.count; ++i)
    results[size_t(i)].point = origin + dir * results[size_t(i)].distance;
  return callback.count;
}

}  // namespace phys

// ---- Physics ----

Vector3 Physics::gravity() { return phys::PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { phys::PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return phys::PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { phys::PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  phys::PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A layer outside the range is answered with false, the same as a pair that is not ignored.
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
    Debug::LogError("Physics.GetIgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layer1) + " and " +
                    std::to_string(layer2));
    return false;
  }
  return !phys::PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction queryTriggers) {
  // Written so that a NaN radius is refused along with negative ones. A radius of 0 is accepted
  // and raised to 1e-6 below, which makes it a point test.
  if (results.empty() || !(radius >= 0.0f)) return 0;
  btSphereShape sphere(std::max(radius, 1e-6f));
  return phys::PhysicsWorld::Get().Overlap(sphere, {center, Quaternion::identity}, results, layerMask, queryTriggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction queryTriggers) {
  if (results.empty()) return 0;
  // Signs are dropped and flat sides get a tiny thickness: (-1, 0, 2) becomes (1, 1e-6, 2).
  const Vector3 half(std::max(std::fabs(halfExtents.x), 1e-6f), std::max(std::fabs(halfExtents.y), 1e-6f),
                     std::max(std::fabs(halfExtents.z), 1e-6f));
  btBoxShape box(phys::ToBullet(half));
  // Bullet takes the margin out of the box's half extents, so it must stay below the thinnest one.
  // For a thinnest half extent of 0.02 the margin is 0.01; from 0.08 upwards it is 0.04.
  box.setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return phys::PhysicsWorld::Get().Overlap(box, {center, orientation.normalized()}, results, layerMask, queryTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggers) {
  // The caller's hit serves as a buffer of one entry, and on a miss it is left untouched.
  return phys::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, std::span<RaycastHit>(&hit, 1), true,
                                           layerMask, queryTriggers) == 1;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers) {
  return phys::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, results, false, layerMask, queryTriggers);
}

void Physics::SyncTransforms() { phys::PhysicsWorld::Get().SyncTransforms(); }
int Physics::rigidbodyCount() { return phys::PhysicsWorld::Get().bodyCount(); }

// ---- results ----

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const {
  if (Rigidbody* body = rigidbody()) return body->transform();
  return collider ? collider->transform() : nullptr;
}

// Both accessors describe the collider's own object, unlike RaycastHit::transform, which prefers
// the attached body's.
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
