#pragma once
// Impulse shakes. A source generates an impulse (a velocity: direction and strength) at its
// position; every impulse listener (on a virtual camera) adds the sum of the live impulses'
// signals to its camera's output position. Impulses run on scaled time.
//
// The signal of one impulse at t seconds after it was generated, seen from a listener at distance d:
//   velocity * envelope(t) * cos(2π * frequency * t) * falloff(d)
// envelope: rises linearly over attackTime, holds 1 over sustainTime, then falls as (1 - u)² over
// decayTime (u from 0 to 1), and is exactly 0 from then on, when the impulse ends.
// falloff: 1 within impactRadius, then falling linearly to 0 over dissipationDistance.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/math/vector3.h"

namespace engine {

struct ImpulseDefinition {
  float frequency = 12.0f;  // Hz
  float attackTime = 0.0f;  // seconds
  float sustainTime = 0.2f;
  float decayTime = 0.7f;
  float impactRadius = 100.0f;         // world units
  float dissipationDistance = 100.0f;  // world units

  [[nodiscard]] float duration() const { return attackTime + sustainTime + decayTime; }
  [[nodiscard]] float Envelope(float t) const;
  [[nodiscard]] float Falloff(float distance) const;
  void Reflect(Visitor& v);
};

class ImpulseSource : public Behaviour {
  ENGINE_OBJECT(ImpulseSource, Behaviour)
 public:
  ImpulseSource() = default;

  ImpulseDefinition impulseDefinition;
  Vector3 defaultVelocity = Vector3::down;

  void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
  // defaultVelocity scaled by `force`.
  void GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
  void GenerateImpulse(const Vector3& velocity);
  void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);

  void Reflect(Visitor& v) override;
};

class ImpulseListener : public Behaviour {
  ENGINE_OBJECT(ImpulseListener, Behaviour)
 public:
  ImpulseListener() = default;

  float gain = 1.0f;

  // The shake at `position` now: the live impulses' signals summed, times gain.
  [[nodiscard]] Vector3 ShakeAt(const Vector3& position) const;

  void Reflect(Visitor& v) override;
};

}  // namespace engine
