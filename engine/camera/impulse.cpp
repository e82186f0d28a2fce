/*
 * Keeps one process-wide list of impulses: sources append to it, and listeners sum over it without
 * changing it. Each entry holds its own copy of the definition, so later edits to the source do
 * not alter a running shake. Ended entries stay until the next impulse is generated or the static
 * state is reset, and add nothing meanwhile.
 */
#include "engine/camera/impulse.h"

#include <cmath>
#include <vector>

#include "engine/core/static_state.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {
struct Impulse {
  ImpulseDefinition definition;
  Vector3 position;
  Vector3 velocity;
  // In timeAsDouble() seconds; the age is narrowed to float only after the subtraction, so
  // precision holds late in a long run.
  double start;
};

std::vector<Impulse>& Live() {
  static std::vector<Impulse> impulses;
  static const bool registered = [] {
    StaticState::Register("engine.Impulses", [] { Live().clear(); });
    return true;
  }();
  (void)registered;
  return impulses;
}
}  // namespace

void ImpulseDefinition::Reflect(Visitor& v) {
  v.Field("frequency", frequency);
  v.Field("attackTime", attackTime);
  v.Field("sustainTime", sustainTime);
  v.Field("decayTime", decayTime);
  v.Field("impactRadius", impactRadius);
  v.Field("dissipationDistance", dissipationDistance);
}

// Takes each phase's length off t in turn, so a phase of zero length is skipped and never divided
// by. With the defaults, t = 0.55 is 0.35 s into the 0.7 s decay and gives 0.5² = 0.25.
float ImpulseDefinition::Envelope(float t) const {
  if (t < 0.0f) return 0.0f;
  if (t < attackTime) return t / attackTime;
  t -= attackTime;
  if (t < sustainTime) return 1.0f;
  t -= sustainTime;
  if (t >= decayTime) return 0.0f;
  const float rest = 1.0f - t / decayTime;
  return rest * rest;
}

float ImpulseDefinition::Falloff(float distance) const {
  if (distance <= impactRadius) return 1.0f;
  // Keeps a zero distance out of the division; the impulse then stops dead at the radius.
  if (!(dissipationDistance > 0.0f)) return 0.0f;
  return Mathf::Clamp01(1.0f - (distance - impactRadius) / dissipationDistance);
}

void ImpulseSource::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("impulseDefinition", impulseDefinition);
  v.Field("defaultVelocity", defaultVelocity);
}

void ImpulseSource::GenerateImpulse(const Vector3& velocity) { GenerateImpulseAt(transform()->position(), velocity); }

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
  auto& live = Live();
  const double now = Time::timeAsDouble();
  // Purging where the list grows bounds it by the impulses still running.
  std::erase_if(live, [now](const Impulse& i) { return now - i.start >= i.definition.duration(); });
  live.push_back({impulseDefinition, position, velocity, now});
}

void ImpulseListener::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("gain", gain);
}

Vector3 ImpulseListener::ShakeAt(const Vector3& position) const {
  const double now = Time::timeAsDouble();
  Vector3 sum;
  for (const Impulse& i : Live()) {
    const float t = float(now - i.start);
    const float envelope = i.definition.Envelope(t);
    if (envelope <= 0.0f) continue;
    const float wave = std::cos(2.0f * Mathf::PI * i.definition.frequency * t);
    sum += i.velocity * (envelope * wave * i.definition.Falloff(Vector3::Distance(position, i.position)));
  }
  return sum * gain;
}

}  // namespace engine
