/*
 * Pushes the ambiance fields to global shader values at Start and again on each base or map load.
 * Both events end in ApplyParams, which sends the whole set every time. A field changed in between
 * reaches the shaders only with the next call to it.
 */
#include "game/world/ambiance_manager.h"

#include <cmath>

#include "engine/render/shader.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

// The standard sRGB decoding curve: a straight line near black, a power curve above it. An input
// of 0.5 gives about 0.214.
float GammaToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Alpha is a share, not a light level, so it passes through unconverted.
engine::Color Linear(const engine::Color& c) {
  return engine::Color(GammaToLinear(c.r), GammaToLinear(c.g), GammaToLinear(c.b), c.a);
}

}  // namespace

void AmbianceManager::Start() {
  // Applied before subscribing, so the shaders have values even when there is no MapManager.
  ApplyParams();
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Subscribe(this, &AmbianceManager::ApplyParams);
    maps->MapLoadedEvent.Subscribe(this, &AmbianceManager::OnMapLoaded);
  }
}

void AmbianceManager::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Unsubscribe(this, &AmbianceManager::ApplyParams);
    maps->MapLoadedEvent.Unsubscribe(this, &AmbianceManager::OnMapLoaded);
  }
}

void AmbianceManager::ApplyParams() {
  using engine::Shader;
  const MapManager* maps = MapManager::instance.Get();
  Shader::SetGlobalColor("_zeltoAmbiance_groundColor", groundColor);
  // The only value that depends on place. No manager counts as being at the base, and a map load
  // picks the map colour only if IsAtBase is already false when the event fires.
  Shader::SetGlobalColor("_zeltoAmbiance_shadowColor", !maps || maps->IsAtBase() ? shadowColor : mapShadowColor);
  // Horizon, sky and fog colours are converted to linear; ground and shadow colours are sent as
  // stored.
  Shader::SetGlobalColor("_zeltoAmbiance_horizonColor", Linear(horizonColor));
  Shader::SetGlobalColor("_zeltoAmbiance_skyColor", Linear(skyColor));
  Shader::SetGlobalFloat("_zeltoAmbiance_horizonLength", horizonLength);
  // Sent with its sign flipped: a field value of 2 reaches the shader as -2.
  Shader::SetGlobalFloat("_zeltoAmbiance_horizonShift", -horizonShift);
  Shader::SetGlobalColor("_zeltoAmbiance_fogColor", Linear(fogColor));
  Shader::SetGlobalFloat("_zeltoAmbiance_linearFogStart", linearFogStart);
  Shader::SetGlobalFloat("_zeltoAmbiance_linearFogDepth", linearFogDepth);
  Shader::SetGlobalFloat("_zeltoAmbiance_linearFogBlend", linearFogBlend);
  Shader::SetGlobalFloat("_zeltoAmbiance_verticalFogStartHeight", verticalFogStart);
  Shader::SetGlobalFloat("_zeltoAmbiance_verticalFogDepth", verticalFogDepth);
  Shader::SetGlobalFloat("_zeltoAmbiance_verticalFogBlend", verticalFogBlend);
}

void AmbianceManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("shadowColor", shadowColor);
  v.Field("groundColor", groundColor);
  v.Field("horizonColor", horizonColor);
  v.Field("skyColor", skyColor);
  v.Field("horizonLength", horizonLength);
  v.Field("horizonShift", horizonShift);
  v.Field("fogColor", fogColor);
  v.Field("linearFogStart", linearFogStart);
  v.Field("linearFogDepth", linearFogDepth);
  v.Field("linearFogBlend", linearFogBlend);
  v.Field("verticalFogStart", verticalFogStart);
  v.Field("verticalFogDepth", verticalFogDepth);
  v.Field("verticalFogBlend", verticalFogBlend);
  v.Field("mapShadowColor", mapShadowColor);
}

}  // namespace game
