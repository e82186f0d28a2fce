#include "sdk/core/register_types.h"

#include "engine/core/type_info.h"

namespace korval {
void RegisterCoreTypes() {
}
}  // namespace korval
