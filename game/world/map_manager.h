#pragma once
// The base and the maps. The game scene holds the base; a map is a template instantiated by
// LoadMap and torn down by LoadBase. Listeners of MapLoadedEvent and BaseLoadedEvent are called
// in the order they subscribed.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/gizmos/gizmos.h"
#include "engine/core/transform.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/world/map_controller.h"
#include "game/world/map_so.h"

namespace game {

class MapManager : public zelto::MonoSingleton<MapManager>, public engine::IDrawGizmos {
  ENGINE_OBJECT(MapManager, zelto::MonoSingleton<MapManager>)
 public:
  engine::Event<MapController*> MapLoadedEvent;
  engine::Event<> BaseLoadedEvent;

  std::vector<engine::Ref<MapSO>> maps;
  engine::Ref<engine::Transform> mapAnchor;
  engine::Ref<engine::Transform> basePlayerAnchor;

  // Logs an error and changes nothing while a map is active or for an index outside `maps`.
  void LoadMap(int index);
  // Logs an error and changes nothing at the base.
  void LoadBase();

  [[nodiscard]] bool IsAtBase() const { return !activeMap; }
  [[nodiscard]] bool IsAtMap() const { return !IsAtBase(); }
  [[nodiscard]] MapController* GetActiveMap() const { return activeMap.Get(); }
  [[nodiscard]] MapSO* GetActiveMapSO() const { return activeSO.Get(); }
  // The active map's position in `maps`; -1 at the base or when its asset is not listed.
  [[nodiscard]] int GetActiveMapIndex() const;

  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Ref<MapController> activeMap;
  engine::Ref<MapSO> activeSO;
};

}  // namespace game
