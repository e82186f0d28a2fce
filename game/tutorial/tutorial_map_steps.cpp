// The tutorial's steps that lead from the base onto a map: the portal and the minimap.
#include "engine/core/game_object.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/spawner.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/map_selection/map_selection_popup.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

bool AtBase() {
  MapManager* maps = MapManager::instance.Get();
  return !maps || maps->IsAtBase();
}

bool MapSelectionShown() {
  MapSelectionPopup* popup = MapSelectionPopup::instance.Get();
  return popup && popup->isShown;
}

bool ExpandedMapShown() {
  ExpandedMapPopup* popup = ExpandedMapPopup::instance.Get();
  return popup && popup->isShown;
}

}  // namespace

engine::Routine TutorialManager::ToPortalStep() {
  portalTrigger->SetEnabled(true);
  co_await engine::NextFrame{};
  GuideTo(portalTarget.Get());
  co_await engine::WaitUntil{[this] { return portalCanvas && portalCanvas->isVisible; }};

  StopGuiding();
  SetJoystick(false);
  ShowHand(portalOpenRect.Get(), kHandDrop);
  while (!MapSelectionShown()) co_await engine::NextFrame{};
  HideHand();
  co_await engine::WaitForSeconds{0.5f};

  SetActive(portalCloseButton.Get(), false);
  ShowHand(goRect.Get(), kHandDrop);
  while (AtBase()) co_await engine::NextFrame{};
  StopPulse();
  HideHand();
  SetActive(portalCloseButton.Get(), true);
  SetJoystick(true);
  co_await engine::NextFrame{};
}

engine::Routine TutorialManager::MinimapStep() {
  // The way to a map: a run resumed at this step starts at the base with both triggers off.
  portalTrigger->SetEnabled(true);
  minimapDone = false;
  while (!minimapDone) {
    while (AtBase()) co_await engine::NextFrame{};
    co_await MinimapOnMap();
  }
}

engine::Routine TutorialManager::MinimapOnMap() {
  SetJoystick(false);
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  FindBoss();
  co_await BossCamRoutine();
  if (AtBase()) {
    SetJoystick(true);
    co_return;
  }

  ShowHand(mapRect.Get(), kHandDrop);
  while (!ExpandedMapShown()) {
    if (AtBase()) {  // died and went back: wait for the next map with the stick working
      StopPulse();
      HideHand();
      SetJoystick(true);
      co_return;
    }
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  SetJoystick(true);
  HideHand();
  StopPulse();
  co_await engine::NextFrame{};
  minimapDone = true;
}

void TutorialManager::FindBoss() {
  MapManager* maps = MapManager::instance.Get();
  MapController* map = maps ? maps->GetActiveMap() : nullptr;
  if (!map || !bossRecipe) return;
  std::vector<Spawner*> spawners;
  map->gameObject()->GetComponentsInChildren(spawners, true);
  for (Spawner* spawner : spawners) {
    bool hasBoss = false;
    for (const Spawner::SpawnArgs& entry : spawner->spawnArgs) hasBoss |= entry.config.mobRecipe == bossRecipe;
    if (!hasBoss) continue;
    for (const Spawner::SpawnSlot& slot : spawner->spawnSlots)
      if (slot.enemy) bossCam->follow = slot.enemy->transform();
  }
}

// The rig cuts or blends to the boss camera for 3 s.
engine::Routine TutorialManager::BossCamRoutine() {
  co_await engine::WaitForSeconds{1.0f};
  bossCam->priority = kBossCamPriority;
  co_await engine::WaitForSeconds{3.0f};
  bossCam->priority = 0;
  co_await engine::WaitForSeconds{1.0f};
  bossCam->follow = nullptr;
}

}  // namespace game
