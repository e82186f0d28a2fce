/*
 * Adds the physics components and settings to the type registry, then calls the world's accessor,
 * which creates the world if nothing has used it yet.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
void RegisterPhysicsTypes() {
  TypeRegistry::Add<Rigidbody>();
  TypeRegistry::Add<BoxCollider>();
  TypeRegistry::Add<SphereCollider>();
  TypeRegistry::Add<CapsuleCollider>();
  TypeRegistry::Add<MeshCollider>();
  TypeRegistry::Add<PhysicsSettings>();
  phys::PhysicsWorld::Get();  // joins the frame as an engine module
}
}  // namespace engine
