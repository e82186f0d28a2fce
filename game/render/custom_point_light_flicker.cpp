/*
 * Computes a fresh intensity every frame and pushes it to the CustomPointLightOverrider found in
 * Awake, which writes it to the light's material. With intensity 1, range 0.5 and the sine wave,
 * the light swings between 0.5 and 1.5.
 */
#include "game/render/custom_point_light_flicker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/perlin.h"
#include "engine/math/random.h"
#include "foundation/logging/named_logger.h"

namespace game {

float CustomPointLightFlicker::Wave(FlickerType type, float x) {
  switch (type) {
    case FlickerType::Sine: return std::sin(x);
    // Moves noise centred on 0.5 to a swing around zero: 0.5 gives 0 and 0.75 gives 0.5.
    case FlickerType::Perlin: return 2 * engine::Perlin::Noise1D(x) - 1;
  }
  return 0;
}

void CustomPointLightFlicker::Awake() {
  lightOverrider = GetComponent<CustomPointLightOverrider>();
  // Keeps lights with equal settings from flickering in step, unless they draw the same number.
  timeOffset = float(engine::Random::Range(0, 100));
  if (!lightOverrider)
    zelto::NamedLogger("CustomPointLightFlicker")
        .LogWarning("'" + gameObject()->name() + "' has no CustomPointLightOverrider; it does not flicker");
}

void CustomPointLightFlicker::Update() {
  CustomPointLightOverrider* light = lightOverrider.Get();
  if (!light) return;
  // The offset is scaled too: 10 at frequency 0.5 shifts x by 5.
  const float x = (engine::Time::time() + timeOffset) * frequency;
  light->SetIntensity(intensity + Wave(type, x) * range);
}

void CustomPointLightFlicker::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("flickerType", type);  // "type" names the component in content
  v.Field("intensity", intensity);
  v.Field("frequency", frequency);
  v.Field("range", range);
}

}  // namespace game
