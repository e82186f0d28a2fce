/*
 * Enters ParticleSystem in the type registry as the module's content type.
 */
#include "engine/particles/register_particle_types.h"

#include "engine/core/type_info.h"
#include "engine/particles/particle_system.h"

namespace engine {
void RegisterParticleTypes() { TypeRegistry::Add<ParticleSystem>(); }
}  // namespace engine
