/*
 * Adds the flow types to the engine's type registry in one call. A type is covered only if it has
 * a line here, so a new one needs its header included and its own Add.
 */
#include "game/flow/register_flow_types.h"

#include "engine/core/type_info.h"
#include "game/flow/entry_scene_handler.h"
#include "game/flow/event_system_deduplicator.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_starter.h"
#include "game/flow/game_version_handler.h"
#include "game/flow/scene_loader.h"
#include "game/flow/sdk_initializer.h"

namespace game {
void RegisterFlowTypes() {
  engine::TypeRegistry::Add<EntrySceneHandler>();
  engine::TypeRegistry::Add<SDKInitializer>();
  engine::TypeRegistry::Add<SceneLoader>();
  engine::TypeRegistry::Add<EventSystemDeduplicator>();
  engine::TypeRegistry::Add<GameManager>();
  engine::TypeRegistry::Add<GameStarter>();
  engine::TypeRegistry::Add<GameVersionHandler>();
}
}  // namespace game
