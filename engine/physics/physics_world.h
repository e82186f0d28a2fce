#pragma once
// Engine-internal: the physics world behind Rigidbody, the colliders and Physics. Bullet does the
// work; its types are only named here. Game code uses the public headers instead.
//
// Colliders and bodies own a slot of the world's tables, named by {slot, generation}: a slot's
// generation changes when it is freed, so a stale handle (an event queued for a collider that has
// gone since) is detected and never followed.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/pair_table.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btPersistentManifold;
class btQuaternion;
class btRigidBody;
class btTransform;
class btTriangleIndexVertexArray;
class btVector3;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct RaycastHit;
enum class QueryTriggerInteraction;

namespace phys {

struct BulletDelete {
  void operator()(btCollisionObject* p) const;
  void operator()(btCollisionShape* p) const;
  void operator()(btTriangleIndexVertexArray* p) const;
};
template <class T>
using BulletPtr = std::unique_ptr<T, BulletDelete>;

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// Conversions to and from Bullet's maths types (defined where Bullet is included).
btVector3 ToBullet(const Vector3& v);
btQuaternion ToBullet(const Quaternion& q);
btTransform ToBullet(const Pose& pose);
Vector3 FromBullet(const btVector3& v);
Quaternion FromBullet(const btQuaternion& q);
Pose FromBullet(const btTransform& t);
bool SamePose(const Pose& a, const Pose& b);  // exactly equal
Pose Compose(const Pose& parent, const Pose& child);
Pose Relative(const Pose& parent, const Pose& world);  // child such that Compose(parent, child) == world

// What a Bullet object stands for, kept in its second user index (the first holds the record's
// slot). An object of one collider also keeps that collider's slot in its third user index and the
// collider in its user pointer, and its broadphase proxy's filter group holds its layer bits and the
// filter mask kTriggerBit for a trigger: contacts and queries name and filter it without a look at
// the records (only compound bodies need them, for their children).
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2, kCompoundBodyObject = 3 };
constexpr int kTriggerBit = 1;

// Vertices and indices a mesh shape reads from; they must outlive the shape.
struct MeshData {
  std::vector<float> vertices;  // x, y, z in the object's frame, scale applied
  std::vector<int> indices;
  BulletPtr<btTriangleIndexVertexArray> array;
};

struct ColliderRec {
  Collider* collider = nullptr;  // none: the slot is free
  GameObject* object = nullptr;  // the collider's object and transform, for the per-step checks
  Transform* transform = nullptr;
  uint32_t generation = 1;
  uint32_t body = 0;             // the attached body's slot, 0 for a static collider
  int child = -1;                // index among the body's solid colliders
  bool trigger = false;
  bool shapeDirty = true;
  bool inWorld = false;          // `own` is in the Bullet world
  int layer = 0;
  // Declared so that the object goes first, then the shape, then the mesh the shape reads.
  std::unique_ptr<MeshData> mesh;
  BulletPtr<btCollisionShape> shape;
  BulletPtr<btCollisionObject> own;  // own Bullet object: static colliders and attached triggers
  Pose local;                    // the shape's pose in its object's frame (center, capsule axis)
  Pose relative;                 // the shape's pose in the attached body's frame
  Vector3 scale = Vector3::one;  // the object's lossy scale the shape was built with
  Pose world;                    // the object's world pose last pushed (static colliders)
  bool listed = false;           // in PhysicsWorld's list of colliders with own objects
  uint32_t pairCount = 0;        // contacts it is part of
};

struct BodyRec {
  // What every step reads comes first, in the first two cache lines.
  Rigidbody* rigidbody = nullptr;  // none: the slot is free
  Transform* transform = nullptr;  // the body's transform
  BulletPtr<btCollisionObject> body;        // a btRigidBody
  Pose written;                             // pose last written to or read from the transform
  Vector3 scale = Vector3::one;             // the transform's lossy scale when the shape was built
  bool shapeDirty = true;
  bool inWorld = false;
  bool kinematic = false;
  bool interpolate = false;
  bool hasChildColliders = false;           // colliders on objects below the body's own
  bool moved = false;                       // moved by MovePosition / MoveRotation this step
  bool asleep = false;                      // its pose was written when it fell asleep
  bool movePosition = false, moveRotation = false;
  std::vector<uint32_t> solids;             // collider slots making up the shape, by child index
  std::vector<uint32_t> triggers;           // attached trigger colliders (own Bullet objects)
  uint32_t generation = 1;
  uint32_t layerBits = 0;                   // layers of the solid colliders
  uint32_t collisionMask = 0;               // layers those collide with
  BulletPtr<btCollisionShape> builtShape;   // a compound shape, when the body is not one collider's own
  Pose previous;                            // pose before the last step (interpolation)
  Pose moveTarget;
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

struct ContactData {
  Vector3 point;
  Vector3 normal;  // pointing toward collider `a` of its event
  float separation = 0.0f;
};

struct ContactEvent {
  uint32_t a = 0, generationA = 0;
  uint32_t b = 0, generationB = 0;
  bool trigger = false;
  ContactPhase phase = ContactPhase::Enter;
  int count = 0;
  Vector3 impulse;  // on `a`
  std::array<ContactData, 4> contacts{};
};

class PhysicsWorld final : public EngineModule {
 public:
  // Created on first use and registered as an engine module; never destroyed, so colliders torn
  // down at exit still find it.
  static PhysicsWorld& Get();

  // Membership (the components' enable and disable steps). `notify` false: silent teardown.
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider, bool notify);
  void ColliderShapeChanged(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body, bool notify);
  void BodySettingsChanged(Rigidbody* body);
  [[nodiscard]] Rigidbody* AttachedBody(const Collider* collider) const;
  // The body's Bullet body, or none while it is outside the world.
  [[nodiscard]] btRigidBody* BulletBody(const Rigidbody* body) const;
  // Puts the body at the position and/or rotation given (the other stays) at once, transform included.
  void Teleport(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
  void SetMoveTarget(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
  [[nodiscard]] int bodyCount() const { return liveBodies_; }

  // Settings.
  [[nodiscard]] Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers = true;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  [[nodiscard]] bool LayersCollide(int a, int b) const { return (collisionRows_[size_t(a)] >> b) & 1u; }

  // Queries (physics_queries.cpp).
  int Overlap(const btCollisionShape& shape, const Pose& pose, std::span<Collider*> results, int layerMask,
              QueryTriggerInteraction queryTriggers);
  int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::span<RaycastHit> results,
              bool closestOnly, int layerMask, QueryTriggerInteraction queryTriggers);

  // Brings the Bullet world up to date with the components: shapes first, then transforms.
  void Flush();
  void SyncTransforms();

  void OnFixedStep(float fixedDeltaTime) override;
  void OnFrame() override;
  void OnReset() override;

  // For the filters and the contact pass (physics_contacts.cpp).
  std::vector<ColliderRec> colliders;  // slot 0 unused
  std::vector<BodyRec> bodies;         // slot 0 unused
  [[nodiscard]] bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
  // The collider of a contact point or query hit on `object` (`childIndex`: the compound child).
  [[nodiscard]] uint32_t ColliderOf(const btCollisionObject* object, int childIndex) const;
  [[nodiscard]] bool IsCompoundBody(const btCollisionObject* object) const;
  [[nodiscard]] bool IsTrigger(uint32_t collider) const { return colliders[collider].trigger; }

 private:
  PhysicsWorld();
  void Create();
  void Destroy();

  uint32_t NewColliderSlot();
  uint32_t NewBodySlot();
  void FreeColliderSlot(uint32_t slot);
  void FreeBodySlot(uint32_t slot);
  [[nodiscard]] uint32_t SlotOf(const Collider* collider) const;
  [[nodiscard]] uint32_t SlotOf(const Rigidbody* body) const;
  [[nodiscard]] uint32_t FindBodyFor(const Collider* collider) const;

  void ReattachMoved();  // colliders re-parented under another body (or none)
  void Attach(uint32_t collider, uint32_t body);
  void Detach(uint32_t collider);
  void BuildColliderShape(uint32_t slot);
  void BuildBody(uint32_t slot);
  void PlaceColliderObject(uint32_t slot);
  void AddObject(btCollisionObject* object, bool body, uint32_t layers, bool trigger);
  static void ActivateForRole(btCollisionObject* body, bool kinematic, float sleepThreshold);
  void ApplyBodySettings(uint32_t slot);
  [[nodiscard]] Pose BodyPose(uint32_t slot) const;
  void WriteBodyPose(uint32_t slot, const Pose& pose);
  void FollowBody(uint32_t slot);
  void PushTransforms(bool beforeStep);
  void PullTransforms();

  // Contacts (physics_contacts.cpp).
  void ScanContacts();
  void RecordContact(uint32_t a, uint32_t b, const btPersistentManifold* manifold, unsigned pointMask, bool aIsBody0);
  void DispatchEvents();
  // Calls the hooks on both sides; each pointer is checked again before each call, so a handler
  // that destroys either side ends the delivery safely.
  void Deliver(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, bool trigger, ContactPhase phase,
               const ContactEvent* data);

  btCollisionConfiguration* config_ = nullptr;
  btCollisionDispatcher* dispatcher_ = nullptr;
  btBroadphaseInterface* broadphase_ = nullptr;
  btConstraintSolver* solver_ = nullptr;
  btDiscreteDynamicsWorld* world_ = nullptr;
  btOverlapFilterCallback* filter_ = nullptr;
  btCollisionShape* emptyShape_ = nullptr;

  std::vector<uint32_t> freeColliders_, freeBodies_;
  std::vector<uint32_t> dirtyBodies_;
  std::vector<uint32_t> dirtyColliders_;  // static colliders and triggers to (re)build
  std::vector<uint32_t> ownObjects_;      // colliders that have had own objects (stale entries dropped lazily)
  int liveBodies_ = 0;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, 32> collisionRows_{};
  float stepDelta_ = 0.0f;  // the delta the damping factors were computed for
  uint32_t step_ = 0;
  double lastStepTime_ = 0.0;  // scaled time of the last fixed step (interpolation)
  uint64_t hierarchySeen_ = 0;  // World::hierarchyVersion() when attachments were last checked
  uint64_t layersSeen_ = 0;     // World::layerVersion() when layers were last checked

  PairTable pairs_;
  std::vector<ContactEvent> events_;
  int dispatchDepth_ = 0;
  std::vector<std::vector<RefBase>> componentScratch_;  // receivers of one delivery, per nesting depth

  friend class PhysicsQueries;
};

}  // namespace phys
}  // namespace engine
