#pragma once
// What the fighting of one run amounts to, for the run summary. Cleared with the engine's state.
namespace game {

struct CombatTally {
  int enemiesSpawned = 0;
  int enemiesKilled = 0;
  int nightmaresSpawned = 0;
  int arrowsShot = 0;

  static CombatTally& Get();
};

}  // namespace game
