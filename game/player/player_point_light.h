#pragma once
// The torch. Its fuel is horizontal walking distance; a bonfire refills it. The lit radius falls
// from the LightMaxRange stat toward minimumRange as the fuel runs out. Off at the base.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "foundation/blending/blendable.h"
#include "game/inventory/stat_manager.h"

namespace game {

class MapController;

class PlayerPointLight : public engine::Behaviour {
  ENGINE_OBJECT(PlayerPointLight, engine::Behaviour)
 public:
  engine::Event<> EnteredBonfireEvent;

  float minimumRange = 2.0f;
  engine::Ref<engine::Transform> lightHolder;
  bool insideBonfire = false;
  float remainingDistance = 0;
  zelto::BlendableFloat range;

  [[nodiscard]] float GetRange() const { return range.currentValue; }
  // Fuel over full fuel, 0..1 (0 when the full fuel is 0).
  [[nodiscard]] float GetRemainingRatio() const;
  [[nodiscard]] bool IsInsideBonfire() const { return insideBonfire; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnBaseLoaded();
  void OnMapLoaded(MapController* map);
  [[nodiscard]] float FullFuel() const;
  // The bonfire triggers the player stands in; overlapping bonfires each count.
  std::vector<engine::Ref<engine::Collider>> bonfires;
  void RefreshInside();
  StatManager::Stat* maxRangeStat = nullptr;
  StatManager::Stat* lifetimeStat = nullptr;
};

}  // namespace game
