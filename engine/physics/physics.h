#pragma once
// The physics module's public face: world settings, the layer collision matrix and queries.
//
// The simulation runs in the engine's fixed step (engine/core/engine.h, phase 5): transforms that
// code moved since the last step are pushed to the bodies and static colliders, the world advances
// one fixed delta, bodies write their poses back to their transforms, then trigger and collision
// callbacks are delivered (Component::OnTriggerEnter and the rest).
//
// Queries see the world as of the last step: a transform moved by code since then reaches them after
// the next step or after SyncTransforms(). Colliders enabled since the last step are included at once.
// Queries write into the caller's buffer and allocate nothing. Main thread only.
#include <limits>
#include <span>

#include "engine/core/leaf_codecs.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

template <>
struct EnumNames<QueryTriggerInteraction> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"UseGlobal", "Ignore", "Collide"};
    return names;
  }
};

struct RaycastHit {
  Vector3 point;           // world position of the hit
  Vector3 normal;          // unit surface normal at the hit
  float distance = 0.0f;   // from the ray's origin
  Collider* collider = nullptr;
  int triangleIndex = -1;  // the hit triangle of a MeshCollider, else -1

  [[nodiscard]] Rigidbody* rigidbody() const;  // the collider's attached body, or none
  [[nodiscard]] Transform* transform() const;  // the body's transform, else the collider's
};

class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  // Rays longer than this are cut to it (an infinite maxDistance included).
  static constexpr float kMaxRayDistance = 100000.0f;

  // Acceleration of bodies that use gravity; default (0, -9.81, 0).
  [[nodiscard]] static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);

  // What QueryTriggerInteraction::UseGlobal means; default true (triggers are reported).
  [[nodiscard]] static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The layer collision matrix: colliders on ignored layer pairs neither collide nor trigger.
  // Layers are 0..31; others are logged and ignored.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Colliders overlapping the sphere or box, written to `results` (each once, in no set order).
  // Returns how many were written: at most results.size(); further hits are dropped.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation = Quaternion::identity, int layerMask = AllLayers,
                                QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

  // The nearest collider along the ray within maxDistance; `direction` need not be unit length
  // (a zero direction hits nothing). A ray starting inside a collider does not hit that collider.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray (its nearest hit each), in no set order; returns the count written.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = std::numeric_limits<float>::infinity(),
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

  // Pushes transforms moved by code to the physics world now instead of at the next step.
  static void SyncTransforms();

  // Rigidbodies in the simulation (on active objects).
  [[nodiscard]] static int rigidbodyCount();
};

}  // namespace engine
