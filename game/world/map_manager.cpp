/*
 * Switches between the base and one map at a time. activeMap marks the state: LoadMap fills it and
 * LoadBase clears it, while activeSO keeps the last map's asset.
 */
#include "game/world/map_manager.h"

#include <string>
#include "foundation/gizmos/zelto_gizmos.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "game/analytics/analytics.h"

namespace game {

void MapManager::LoadMap(int index) {
  if (activeMap) {
    engine::Debug::LogError("Can't load map while there is an active map!");
    return;
  }
  // The sign is tested first, since -1 cast to size_t would become a huge index.
  if (index < 0 || size_t(index) >= maps.size() || !maps[size_t(index)] || !maps[size_t(index)]->mapPrefab) {
    engine::Debug::LogError("MapManager.LoadMap: no map at index " + std::to_string(index) + " of " +
                            std::to_string(maps.size()));
    return;
  }
  activeSO = maps[size_t(index)];
  activeMap = engine::Instantiate(activeSO->mapPrefab.Get());
  activeMap->SetUp(mapAnchor.Get());
  // Both references are set by now, so listeners can query the manager, but the map's SetUpEvent
  // only follows a frame later.
  MapLoadedEvent.Raise(activeMap.Get());
  GameEvents::LogLevelStarted();
}

void MapManager::LoadBase() {
  if (!activeMap) {
    engine::Debug::LogError("Can't load base if there isn't any map loaded!");
    return;
  }
  activeMap->TearDown();
  // Cleared before the event so that listeners already see IsAtBase() as true.
  activeMap = nullptr;
  BaseLoadedEvent.Raise();
}

int MapManager::GetActiveMapIndex() const {
  // Needed because activeSO outlives the map and would still match an entry at the base.
  if (!activeMap) return -1;
  // The first match wins: with [A, B, A], loading index 2 reports 0.
  for (size_t i = 0; i < maps.size(); ++i)
    if (maps[i] == activeSO) return int(i);
  return -1;
}

void MapManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("maps", maps);
  v.Field("mapAnchor", mapAnchor);
  v.Field("basePlayerAnchor", basePlayerAnchor);
}

void MapManager::OnDrawGizmos() {
  engine::Gizmos::color = {0, 0, 1, 1};
  zelto::ZeltoGizmos::DrawMesh(zelto::GizmoMesh::Prism, mapAnchor.Get(), {1, 1, 1});
}

}  // namespace game
