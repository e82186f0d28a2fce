/*
 * Adds the tutorial manager and both guidance arrow controllers to the engine's type registry in
 * one call and keeps no state.
 */
#include "game/tutorial/register_tutorial_types.h"

#include "engine/core/type_info.h"
#include "game/tutorial/indicator_arrow_controller.h"
#include "game/tutorial/player_arrow_controller.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
void RegisterTutorialTypes() {
  engine::TypeRegistry::Add<IndicatorArrowController>();
  engine::TypeRegistry::Add<PlayerArrowController>();
  engine::TypeRegistry::Add<TutorialManager>();
}
}  // namespace game
