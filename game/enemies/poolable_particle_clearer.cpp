/*
 * Collects the particle systems under one object once, in Awake, then drives that fixed list from
 * the pool events of the poolable on or above it.
 */
#include "game/enemies/poolable_particle_clearer.h"

#include "engine/core/log.h"

namespace game {

void PoolableParticleClearer::Awake() {
  if (auto* poolable = gameObject()->GetComponentInParent<zelto::StandardPoolable>(true)) {
    poolable->PoolLeaveEvent.Subscribe(this, &PoolableParticleClearer::OnLeftPool);
    poolable->PoolReturnEvent.Subscribe(this, &PoolableParticleClearer::OnReturned);
  } else {
    // Without a poolable the list is still collected, but neither handler is ever called.
    engine::Debug::LogError("PoolableParticleClearer on '" + name() + "': no StandardPoolable on it or above it");
  }
  // This fallback must come before the search below, which dereferences particleParent.
  if (!particleParent) particleParent = gameObject();
  std::vector<engine::ParticleSystem*> found;
  particleParent->GetComponentsInChildren(found, true);
  particles.assign(found.begin(), found.end());
}

void PoolableParticleClearer::OnLeftPool(zelto::StandardPoolable*) {
  for (auto& p : particles)
    if (engine::ParticleSystem* system = p.Get()) {
      // Clearing comes before Play so that emission restarts with no leftovers from the previous
      // life.
      system->Clear(true);
      system->Play(true);
    }
}

void PoolableParticleClearer::OnReturned(zelto::StandardPoolable*) {
  for (auto& p : particles)
    if (engine::ParticleSystem* system = p.Get()) {
      system->Clear(true);
      system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      system->Clear(true);
    }
}

void PoolableParticleClearer::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("particleParent", particleParent);
}

}  // namespace game
