#pragma once
// Particle systems, simulated without drawing: emission over time into particles with a fixed
// lifetime, a duration, looping, play-on-awake and a stop action. The particle module advances
// every playing system once per frame in the modules' phase, on scaled time.
//
// States: stopped -> Play() -> playing (emitting) -> Stop() or the end of a non-looping
// duration -> stopping (no emission; is-playing false) -> the last particle dies -> stopped, and
// the stop action runs (in the module's frame step, never inside Play, Stop or Clear).
// Deactivating the object stops and clears the system without the stop action; play-on-awake
// plays it again each time it is enabled.
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

enum class ParticleSystemStopAction {
  None,
  Disable,   // deactivates the object
  Destroy,   // destroys the object
  Callback,  // calls OnParticleSystemStopped on every IParticleSystemStoppedHandler of the object
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Implemented by components that want to hear that a system on their object has stopped.
class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Component {
  ENGINE_OBJECT(ParticleSystem, Component)
 public:
  ParticleSystem() = default;

  // Settings (the main and emission modules).
  float duration = 5.0f;       // seconds of emission per cycle, > 0
  bool looping = true;
  bool playOnAwake = true;     // play each time the system is enabled
  float startLifetime = 5.0f;  // seconds each particle lives
  float rateOverTime = 10.0f;  // particles emitted per second
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

  // withChildren: also the systems on active descendants.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every live particle; the state is unchanged.
  void Clear(bool withChildren = true);

  [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
  [[nodiscard]] bool isEmitting() const { return state_ == State::Playing; }
  [[nodiscard]] bool isStopped() const { return state_ == State::Stopped; }
  // Playing, or stopping with particles still alive (children too when asked).
  [[nodiscard]] bool IsAlive(bool withChildren = true) const;
  [[nodiscard]] int particleCount() const { return int(ages_.size()); }
  // Seconds into the current cycle of the duration.
  [[nodiscard]] float time() const { return time_; }

  // One step of `dt` seconds: ages and kills particles, emits, ends the cycle. Called by the
  // particle module; also usable to simulate a system by hand.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  friend class ParticleModule;
  enum class State { Stopped, Playing, Stopping };

  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  // Runs the stop action once the system has come to a stop.
  void FinishIfStopped();

  State state_ = State::Stopped;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;   // fraction of a particle carried to the next step
  std::vector<float> ages_;  // one entry per live particle
  bool stopNoticeDue_ = false;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::ParticleSystemStopAction> {
  static std::span<const char* const> Get();
};
