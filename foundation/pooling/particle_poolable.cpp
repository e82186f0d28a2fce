/*
 * Ties a particle system's life to the pool cycle: leaving the pool starts playback, and the stop
 * callback disposes of the instance, which sends it back.
 */
#include "foundation/pooling/particle_poolable.h"

#include "engine/core/game_object.h"

namespace zelto {

void ParticlePoolable::Awake() {
  particle = GetComponentInChildren<engine::ParticleSystem>();
  if (engine::ParticleSystem* system = particle.Get()) {
    system->stopAction = engine::ParticleSystemStopAction::Callback;
    // Playback is started by HandleLeave instead, after the instance has been activated.
    system->playOnAwake = false;
  }
  PoolLeaveEvent.Subscribe(this, &ParticlePoolable::HandleLeave);
}

void ParticlePoolable::HandleLeave(StandardPoolable*) {
  if (engine::ParticleSystem* system = particle.Get()) system->Play(true);
}

void ParticlePoolable::OnParticleSystemStopped() { Dispose(); }

}  // namespace zelto
