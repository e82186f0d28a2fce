/*
 * Adds the library's content types to the engine's type registry: two blending types directly,
 * then the persistence, pooling and shader groups, each through a register function of its own.
 */
#include "foundation/register_types.h"

#include "engine/core/type_info.h"
#include "foundation/blending/blended_movement_animator.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/persistence/register_persistence_types.h"
#include "foundation/pooling/register_pooling_types.h"
#include "foundation/shaders/register_shader_types.h"

namespace zelto {
void RegisterFoundationTypes() {
  engine::TypeRegistry::Add<CanvasVisibilityController>();
  engine::TypeRegistry::Add<BlendedMovementAnimator>();
  RegisterPersistenceTypes();
  RegisterPoolingTypes();
  RegisterShaderTypes();
}
}  // namespace zelto
