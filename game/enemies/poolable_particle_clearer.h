#pragma once
// For a pooled object with particle effects: clears and restarts them when it leaves its pool,
// and clears and stops them when it returns, so no old particle shows in a new life.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class PoolableParticleClearer : public engine::Behaviour {
  ENGINE_OBJECT(PoolableParticleClearer, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> particleParent;  // its own object when empty
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnLeftPool(zelto::StandardPoolable*);
  void OnReturned(zelto::StandardPoolable*);
};

}  // namespace game
