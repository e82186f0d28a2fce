/*
 * Walks the enabled particle systems once per frame, stepping each by the frame's delta time and
 * then running its stop action if one is due. Systems join and leave through static calls, even in
 * mid-walk, so the list keeps its indices until the walk ends.
 */
#include "engine/particles/particle_module.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"

namespace engine {

ParticleModule& ParticleModule::Instance() {
  static ParticleModule module;
  static const bool added = (Engine::AddModule(&module), true);
  (void)added;
  return module;
}

void ParticleModule::Add(ParticleSystem* system) { Instance().systems_.push_back(system); }

void ParticleModule::Remove(ParticleSystem* system) {
  auto& m = Instance();
  auto it = std::find(m.systems_.begin(), m.systems_.end(), system);
  if (it == m.systems_.end()) return;
  // Erasing in mid-walk would shift later entries down: with A, B, C, removing A during its own
  // step puts B at index 0, and the walk skips it.
  if (m.running_) {
    *it = nullptr;
    m.holes_ = true;
  } else {
    m.systems_.erase(it);
  }
}

void ParticleModule::OnFrame() {
  const float dt = Time::deltaTime();
  running_ = true;
  // Systems enabled during the walk start with the next frame.
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i) {
    if (ParticleSystem* s = systems_[i]) {
      s->Simulate(dt);
      s->FinishIfStopped();
    }
  }
  running_ = false;
  if (holes_) {
    std::erase(systems_, nullptr);
    holes_ = false;
  }
}

void ParticleModule::OnReset() {
  systems_.clear();
  holes_ = false;
  running_ = false;
}

}  // namespace engine
