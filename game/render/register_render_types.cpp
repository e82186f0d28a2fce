/*
 * Registers two renderer features and two light components with the engine's type registry, then
 * the shaders that the toon, cavity and point-light materials use, all in one call.
 */
#include "game/render/register_render_types.h"

#include "engine/core/type_info.h"
#include "game/render/curvature_renderer_feature.h"
#include "game/render/custom_point_light_flicker.h"
#include "game/render/custom_point_light_overrider.h"
#include "game/render/custom_point_lights_renderer_feature.h"
#include "game/render/zelto_shaders.h"

namespace game {
void RegisterRenderTypes() {
  engine::TypeRegistry::Add<CurvatureRendererFeature>();
  engine::TypeRegistry::Add<CustomPointLightsRendererFeature>();
  engine::TypeRegistry::Add<CustomPointLightOverrider>();
  engine::TypeRegistry::Add<CustomPointLightFlicker>();
  RegisterZeltoShaders();
}
}  // namespace game
