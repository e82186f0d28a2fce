#include "game/register_types.h"

#include "engine/core/type_info.h"
#include "game/flow/register_flow_types.h"

namespace game {
void RegisterGameTypes() {
  RegisterFlowTypes();
}
}  // namespace game
