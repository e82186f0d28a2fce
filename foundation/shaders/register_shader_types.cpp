/*
 * Adds the one material helper type to the engine's type registry; RegisterFoundationTypes calls
 * this along with the other groups.
 */
#include "foundation/shaders/register_shader_types.h"

#include "engine/core/type_info.h"
#include "foundation/shaders/zelto_material_overrider.h"

namespace zelto {
void RegisterShaderTypes() { engine::TypeRegistry::Add<ZeltoMaterialOverrider>(); }
}  // namespace zelto
