/*
 * Simulates particles as a plain list of ages, driven by a three-state machine. Play, Stop and
 * Clear fan out over the hierarchy and change only state and ages; Simulate then ages, kills and
 * emits, and moves a stopping system to stopped once its last particle is gone. That step merely
 * raises a flag, and FinishIfStopped, called after it, runs the stop action, so user code never
 * runs inside Simulate.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/particles/particle_module.h"

namespace engine {

}  // namespace engine

std::span<const char* const> engine::EnumNames<engine::ParticleSystemStopAction>::Get() {
  static const char* const names[] = {"None", "Disable", "Destroy", "Callback"};
  return names;
}

namespace engine {

// With children, this system is reached through the walk over its own object, together with any
// other particle system on that object; without, only this one is touched.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(this);
    return;
  }
  gameObject()->ForEachInHierarchy(
      [&](GameObject* go) {
        for (auto& c : go->components())
          if (auto* s = dynamic_cast<ParticleSystem*>(c.get())) f(s);
      },
      false);
}

void ParticleSystem::Play(bool withChildren) { ForSelfAndChildren(withChildren, [](ParticleSystem* s) { s->PlaySelf(); }); }

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem* s) { s->StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* s) { s->ages_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  bool alive = false;
  // The cast is needed because the shared walker is not const; the lambda only reads.
  const_cast<ParticleSystem*>(this)->ForSelfAndChildren(withChildren, [&](ParticleSystem* s) {
    alive = alive || s->state_ == State::Playing || !s->ages_.empty();
  });
  return alive;
}

void ParticleSystem::PlaySelf() {
  // A system that is still stopping may be played again: it restarts its cycle and keeps the
  // particles already alive.
  if (!isActiveAndEnabled() || state_ == State::Playing) return;
  // Reserves once, on the first play. A negative maxParticles is raised to 0 first, since as a
  // size_t it would become a huge request.
  if (ages_.capacity() == 0) ages_.reserve(size_t(std::max(maxParticles, 0)));
  state_ = State::Playing;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ages_.clear();
  // Even with the ages cleared the system goes to Stopping, not Stopped, so that the next Simulate
  // makes the final change and raises the notice.
  if (state_ == State::Playing) state_ = State::Stopping;
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Stopped || dt < 0.0f) return;
  for (float& age : ages_) age += dt;
  std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
  if (state_ == State::Playing) {
    const float cycle = duration > 0.0f ? duration : 0.0001f;
    // A cycle that ends inside this step emits only up to its end.
    const float emitting = looping ? dt : std::min(dt, std::max(cycle - time_, 0.0f));
    // The debt carries fractions between steps: at 10 per second and steps of 0.25 s, the first
    // step owes 2.5, emits 2 and keeps 0.5; the second owes 3.0 and emits 3.
    emitDebt_ += std::max(rateOverTime, 0.0f) * emitting;
    const float whole = std::floor(emitDebt_);
    // The whole part is paid off even when maxParticles blocks some of it, so particles held back
    // by the cap are not emitted in a burst later.
    emitDebt_ -= whole;
    for (int i = 0; i < int(whole) && int(ages_.size()) < maxParticles; ++i) ages_.push_back(0.0f);
    time_ += dt;
    if (time_ >= cycle) {
      if (looping) {
        time_ = std::fmod(time_, cycle);
      } else {
        time_ = cycle;
        state_ = State::Stopping;
      }
    }
  }
  // Runs in the same step that ended the cycle, so a system with no particles left stops at once.
  // A step of 0 seconds gets here too.
  if (state_ == State::Stopping && ages_.empty()) {
    state_ = State::Stopped;
    stopNoticeDue_ = true;
  }
}

void ParticleSystem::FinishIfStopped() {
  if (!stopNoticeDue_) return;
  // Cleared before the action, so each stop is reported once even if a handler plays the system
  // again.
  stopNoticeDue_ = false;
  switch (stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Object::Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback: {
      GameObject* go = gameObject();
      // Handlers may add or remove components: re-read the list each turn.
      for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (auto* handler = dynamic_cast<IParticleSystemStoppedHandler*>(c))
          World::Call(c, "OnParticleSystemStopped", [handler] { handler->OnParticleSystemStopped(); });
      }
      break;
    }
  }
}

void ParticleSystem::OnEnable() {
  ParticleModule::Add(this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  ParticleModule::Remove(this);
  state_ = State::Stopped;
  ages_.clear();
  // Drops a notice not yet delivered, so disabling never leads to a stop action.
  stopNoticeDue_ = false;
}

void ParticleSystem::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("duration", duration);
  v.Field("looping", looping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("startLifetime", startLifetime);
  v.Field("rateOverTime", rateOverTime);
  v.Field("maxParticles", maxParticles);
  v.Field("stopAction", stopAction);
}

}  // namespace engine
