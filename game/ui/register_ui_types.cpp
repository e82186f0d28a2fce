/*
 * Enters the UI component classes in the engine's type registry, and one method of TriggerCanvas
 * in its method registry. Types are passed as template arguments, so each class needs its header
 * included above. The function takes nothing, returns nothing and holds no state.
 */
#include "game/ui/register_ui_types.h"

#include "engine/core/method_registry.h"
#include "engine/core/type_info.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/ui/resource_gain/resource_gain_view.h"
#include "game/ui/upgrades/exchange_controller.h"
#include "game/ui/upgrades/stat_upgrade_view.h"
#include "game/ui/views/hud_views.h"
#include "game/ui/views/inventory_view.h"
#include "game/ui/views/item_basic_displayer.h"
#include "game/ui/views/item_list_displayer.h"
#include "game/ui/views/layout_force_updater.h"
#include "game/ui/views/panel_expander.h"
#include "game/ui/views/trigger_canvas.h"

namespace game {
void RegisterUiTypes() {
  engine::TypeRegistry::Add<ItemBasicDisplayer>();
  engine::TypeRegistry::Add<ItemListDisplayer>();
  engine::TypeRegistry::Add<InventoryView>();
  engine::TypeRegistry::Add<PanelExpander>();
  engine::TypeRegistry::Add<LayoutForceUpdater>();
  engine::TypeRegistry::Add<GameplayCanvasHider>();
  engine::TypeRegistry::Add<PlayerBagView>();
  engine::TypeRegistry::Add<PlayerHealthBar>();
  engine::TypeRegistry::Add<PlayerTorchBar>();
  engine::TypeRegistry::Add<TriggerCanvas>();
  // The method is registered under a text name. Renaming it in C++ forces a change to the pointer
  // but not to the string, so a lookup by "Hide" depends on this literal staying as it is.
  engine::MethodRegistry::Add<TriggerCanvas, &TriggerCanvas::Hide>("Hide");
  engine::TypeRegistry::Add<NotchSafeArea>();
  engine::TypeRegistry::Add<ResourceGainAnimator>();
  engine::TypeRegistry::Add<ResourceGainView>();
  engine::TypeRegistry::Add<StatUpgradeView>();
  engine::TypeRegistry::Add<ExchangeController>();
}
}  // namespace game
