/*
 * Puts Transform in the type registry, leaving UI types out.
 */
#include "engine/core/register_core_types.h"

#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace engine {
void RegisterCoreTypes() { TypeRegistry::Add<Transform>(); }
}  // namespace engine
