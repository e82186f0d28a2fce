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

bool HitsTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// A cheap first cut on whole objects; each collider is checked again where it is reported.
bool MayReport(const PhysicsWorld& w, const btBroadphaseProxy* proxy, uint32_t layerMask, bool triggers) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto slot = size_t(o->getUserIndex());
  if (o->getUserIndex2() != kColliderObject) return (w.bodies[slot].layerBits & layerMask) != 0;
  const ColliderRec& r = w.colliders[slot];
  return ((1u << r.layer) & layerMask) && (triggers || !r.trigger);
}

}  // namespace

int PhysicsWorld::Overlap(const btCollisionShape& shape, const Pose& pose, std::span<Collider*> results, int layerMask,
                          QueryTriggerInteraction queryTriggers) {
  Flush();
  if (++queryStamp_ == 0) {
    for (auto& c : colliders) c.queryStamp = 0;
    queryStamp_ = 1;
  }
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBullet(pose));

  struct Callback final : btCollisionWorld::ContactResultCallback {
    PhysicsWorld& world;
    const btCollisionObject* probe;
    std::span<Collider*> out;
    uint32_t mask;
    bool triggers;
    uint32_t stamp;
    int count = 0;
    Callback(PhysicsWorld& w, const btCollisionObject* p, std::span<Collider*> o, uint32_t m, bool t, uint32_t s)
        : world(w), probe(p), out(o), mask(m), triggers(t), stamp(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayReport(world, proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 0.0f) return 0;
      const bool first = w0->getCollisionObject() != probe;
      const btCollisionObjectWrapper* hit = first ? w0 : w1;
      const int child = hit->m_index >= 0 ? hit->m_index : (first ? index0 : index1);
      const uint32_t c = world.ColliderOf(hit->getCollisionObject(), child);
      if (!c) return 0;
      ColliderRec& r = world.colliders[c];
      if (r.queryStamp == stamp || !((1u << r.layer) & mask) || (r.trigger && !triggers)) return 0;
      r.queryStamp = stamp;
      if (size_t(count) < out.size()) out[size_t(count++)] = r.collider;
      return 0;
    }
  } callback(*this, &probe, results, uint32_t(layerMask), HitsTriggers(*this, queryTriggers), queryStamp_);
  world_->contactTest(&probe, callback);
  return callback.count;
}

int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::span<RaycastHit> results, bool closestOnly, int layerMask,
                          QueryTriggerInteraction queryTriggers) {
  const float length = std::min(maxDistance, Physics::kMaxRayDistance);
  const Vector3 dir = direction.Normalized();
  if (results.empty() || !(length > 0.0f) || dir.SqrMagnitude() == 0.0f) return 0;
  Flush();
  if (++queryStamp_ == 0) {
    for (auto& c : colliders) c.queryStamp = 0;
    queryStamp_ = 1;
  }
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);

  struct Callback final : btCollisionWorld::RayResultCallback {
    PhysicsWorld& world;
    std::span<RaycastHit> out;
    bool closest;
    uint32_t mask;
    bool triggers;
    uint32_t stamp;
    float length;
    int count = 0;
    Callback(PhysicsWorld& w, std::span<RaycastHit> o, bool c, uint32_t m, bool t, uint32_t s, float l)
        : world(w), out(o), closest(c), mask(m), triggers(t), stamp(s), length(l) {
      // GJK gives convex shapes exact hit normals; the default cast only approximates them.
      m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayReport(world, proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
      const btCollisionObject* o = hit.m_collisionObject;
      const bool compound = world.IsCompoundBody(o);
      const int index = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : -1;
      const uint32_t c = world.ColliderOf(o, compound ? index : -1);
      if (!c) return m_closestHitFraction;
      ColliderRec& r = world.colliders[c];
      if (!((1u << r.layer) & mask) || (r.trigger && !triggers)) return m_closestHitFraction;
      const float distance = hit.m_hitFraction * length;
      const btVector3 n = normalInWorldSpace ? hit.m_hitNormalLocal : o->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
      RaycastHit result;
      result.distance = distance;
      result.normal = FromBullet(n).Normalized();
      result.collider = r.collider;
      result.triangleIndex = r.mesh ? index : -1;
      if (closest) {
        m_closestHitFraction = hit.m_hitFraction;
        m_collisionObject = o;
        out[0] = result;
        count = 1;
        return m_closestHitFraction;
      }
      // Every collider once, with its nearest hit.
      if (r.queryStamp == stamp) {
        for (int i = 0; i < count; ++i)
          if (out[size_t(i)].collider == r.collider && distance < out[size_t(i)].distance) out[size_t(i)] = result;
        return m_closestHitFraction;
      }
      r.queryStamp = stamp;
      if (size_t(count) < out.size()) out[size_t(count++)] = result;
      return m_closestHitFraction;
    }
  } callback(*this, results, closestOnly, uint32_t(layerMask), HitsTriggers(*this, queryTriggers), queryStamp_, length);
  world_->rayTest(from, to, callback);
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
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
    Debug::LogError("Physics.GetIgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layer1) + " and " +
                    std::to_string(layer2));
    return false;
  }
  return !phys::PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction queryTriggers) {
  if (results.empty() || !(radius >= 0.0f)) return 0;
  btSphereShape sphere(std::max(radius, 1e-6f));
  return phys::PhysicsWorld::Get().Overlap(sphere, {center, Quaternion::identity}, results, layerMask, queryTriggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction queryTriggers) {
  if (results.empty()) return 0;
  const Vector3 half(std::max(std::fabs(halfExtents.x), 1e-6f), std::max(std::fabs(halfExtents.y), 1e-6f),
                     std::max(std::fabs(halfExtents.z), 1e-6f));
  btBoxShape box(phys::ToBullet(half));
  box.setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return phys::PhysicsWorld::Get().Overlap(box, {center, orientation.normalized()}, results, layerMask, queryTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggers) {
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

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
