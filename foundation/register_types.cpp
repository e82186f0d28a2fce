#include "foundation/register_types.h"

#include "engine/core/type_info.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/persistence/register_persistence_types.h"

namespace zelto {
void RegisterFoundationTypes() {
  engine::TypeRegistry::Add<CanvasVisibilityController>();
  RegisterPersistenceTypes();
}
}  // namespace zelto
