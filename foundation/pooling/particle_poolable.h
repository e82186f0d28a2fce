#pragma once
// A pooled particle effect: it plays when it leaves its pool and returns itself when its particle
// system stops.
#include "engine/particles/particle_system.h"
#include "foundation/pooling/standard_poolable.h"

namespace zelto {

class ParticlePoolable : public StandardPoolable, public engine::IParticleSystemStoppedHandler {
  ENGINE_OBJECT(ParticlePoolable, StandardPoolable)
 public:
  ParticlePoolable() = default;

  // The first particle system on the object or its active children, found at the creation step.
  engine::Ref<engine::ParticleSystem> particle;

  void Awake() override;
  void OnParticleSystemStopped() override;

 private:
  void HandleLeave(StandardPoolable* self);
};

}  // namespace zelto
