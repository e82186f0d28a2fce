/*
 * Keeps one shared tally; its registered reset assigns in place, so references from Get stay valid
 * afterwards.
 */
#include "game/enemies/combat_tally.h"

#include "engine/core/static_state.h"

namespace game {

CombatTally& CombatTally::Get() {
  static CombatTally& tally = []() -> CombatTally& {
    static CombatTally t;
    engine::StaticState::Register("game.CombatTally", [] { t = CombatTally{}; });
    return t;
  }();
  return tally;
}

}  // namespace game
