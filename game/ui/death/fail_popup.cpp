/*
 * Start hooks the popup up to the player's death event and to the tap of the return button below
 * it. Each death starts a coroutine that waits and then looks at the player and the map again, so
 * the decision to show rests on the state after the delay and not on the death itself.
 */
#include "game/ui/death/fail_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/ui/death/base_return_button.h"
#include "game/world/map_manager.h"

namespace game {

void FailPopup::Start() {
  Super::Start();
  if (IsStray()) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (player && player->unit)
    player->unit->DeathEvent.Subscribe(this, &FailPopup::OnPlayerDeath);
  else
    engine::Debug::LogError("FailPopup '" + name() + "' finds no player health to follow, so it never shows");
  BaseReturnButton* back = GetComponentInChildren<BaseReturnButton>(true);
  engine::Button* button = back ? back->GetComponent<engine::Button>() : nullptr;
  if (button)
    button->onClick.Subscribe(this, &FailPopup::OnTapReturn);
  else
    engine::Debug::LogError("FailPopup '" + name() + "' has no return-to-base button under it");
}

// Only closes the popup; BaseReturnButton handles the same tap itself and runs the journey back.
void FailPopup::OnTapReturn() { Hide(); }

void FailPopup::OnPlayerDeath() { StartRoutine(ShowAfterDelay()); }

engine::Routine FailPopup::ShowAfterDelay() {
  co_await engine::WaitForSeconds{kShowDelaySeconds};
  // A player who went back to the base (or was brought back) meanwhile has nothing to fail.
  MapManager* maps = MapManager::instance.Get();
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const bool dead = player && player->unit && !player->unit->IsAlive();
  // A missing player, unit or map manager counts as a reason not to show.
  if (dead && maps && maps->IsAtMap()) Show();
}

}  // namespace game
