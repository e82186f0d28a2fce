#include "engine/core/register_types.h"

#include "engine/core/content.h"
#include "engine/core/transform.h"

namespace engine {
void RegisterEngineTypes() {
  TypeRegistry::Add<Transform>();
}
}  // namespace engine
