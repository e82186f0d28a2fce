#pragma once
// Engine-internal: the frame work that advances every enabled particle system.
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class ParticleSystem;

class ParticleModule final : public EngineModule {
 public:
  // Joins the frame loop on first use.
  static void Add(ParticleSystem* system);
  static void Remove(ParticleSystem* system);

  void OnFrame() override;
  void OnReset() override;

 private:
  static ParticleModule& Instance();
  std::vector<ParticleSystem*> systems_;  // enabled systems; removed ones are nulled while running
  bool running_ = false;
  bool holes_ = false;
};

}  // namespace engine
