#pragma once
// Forward declarations of the physics module, for headers that only pass these types along.

namespace engine {

class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class Rigidbody;
class Physics;
struct Collision;
struct ContactPoint;
struct RaycastHit;
struct LayerMask;
enum class QueryTriggerInteraction;

}  // namespace engine
