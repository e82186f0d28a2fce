/*
 * Runs the registration function of each of eighteen game areas, from flow to tutorial, so that
 * start-up needs a single call. The areas keep their own lists of classes; this level fixes only
 * which areas take part and in what order. A new area needs its header and its call added here.
 */
#include "game/register_types.h"

#include "engine/core/type_info.h"
#include "game/ads/register_ads_types.h"
#include "game/analytics/register_analytics_types.h"
#include "game/audio/register_audio_types.h"
#include "game/combat/register_combat_types.h"
#include "game/debug/register_debug_types.h"
#include "game/enemies/register_enemy_types.h"
#include "game/flow/register_flow_types.h"
#include "game/input/register_input_types.h"
#include "game/inventory/register_inventory_types.h"
#include "game/player/register_player_types.h"
#include "game/render/register_render_types.h"
#include "game/tutorial/register_tutorial_types.h"
#include "game/ui/death/register_death_types.h"
#include "game/ui/map_selection/register_map_selection_types.h"
#include "game/ui/minimap/register_minimap_types.h"
#include "game/ui/popups/register_popup_types.h"
#include "game/ui/register_ui_types.h"
#include "game/world/register_world_types.h"

namespace game {
void RegisterGameTypes() {
  RegisterFlowTypes();
  RegisterAudioTypes();
  RegisterAdsTypes();
  RegisterAnalyticsTypes();
  RegisterInventoryTypes();
  RegisterInputTypes();
  RegisterPopupTypes();
  RegisterUiTypes();
  RegisterMinimapTypes();
  RegisterMapSelectionTypes();
  RegisterDeathTypes();
  RegisterWorldTypes();
  RegisterPlayerTypes();
  RegisterEnemyTypes();
  // Goes beyond component types: it also puts the three Zelto shaders into the engine's shader
  // library, so dropping this call would take the shaders away as well.
  RegisterRenderTypes();
  RegisterCombatTypes();
  RegisterDebugTypes();
  RegisterTutorialTypes();
}
}  // namespace game
