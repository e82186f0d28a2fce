// The game's shaders: the toon shader of the scene's objects (lit by the ambiance globals and the
// point-light illumination), the cavity shader of the full-screen pass and the point-light shader
// of the light meshes.
#include "game/render/zelto_shaders.h"

#include "engine/render/shader_library.h"

namespace game {
namespace {

constexpr const char* kObjectVertex = R"(
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
uniform vec4 _Tiling;
uniform vec4 _Offset;
void main() {
  vec4 world = _ObjectToWorld * vec4(vertexPosition, 1.0);
  worldPosition = world.xyz;
  worldNormal = normalize(mat3(_ObjectToWorld) * vertexNormal);
  uv = vertexUv * _Tiling.xy + _Offset.xy;
  gl_Position = _MatrixVP * world;
}
)";

// Toon lighting: a hard-edged sun over the shadow colour, a hemisphere of ground and sky colours,
// the point lights read from the illumination texture at this pixel, then linear and vertical fog.
constexpr const char* kToonFragment = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
uniform vec4 _tint;
uniform sampler2D _tex;
uniform vec4 _alphaOverride;
uniform float _exposure;
uniform float _alpha;
uniform float _ClipAlpha;
uniform float _pulse;
uniform vec4 _pulseColor;
uniform sampler2D _pointLightIllumination;
uniform vec4 _zeltoAmbiance_groundColor;
uniform vec4 _zeltoAmbiance_shadowColor;
uniform vec4 _zeltoAmbiance_skyColor;
uniform vec4 _zeltoAmbiance_fogColor;
uniform float _zeltoAmbiance_linearFogStart;
uniform float _zeltoAmbiance_linearFogDepth;
uniform float _zeltoAmbiance_linearFogBlend;
uniform float _zeltoAmbiance_verticalFogStartHeight;
uniform float _zeltoAmbiance_verticalFogDepth;
uniform float _zeltoAmbiance_verticalFogBlend;
void main() {
  vec4 albedo = texture(_tex, uv) * _tint;
  float alpha = albedo.a * _alpha;
  if (_ClipAlpha > 0.0 && alpha < _ClipAlpha) discard;
  vec3 n = normalize(worldNormal);
  float sun = step(0.05, dot(n, normalize(vec3(0.35, 0.85, -0.4))));
  vec3 shadow = _zeltoAmbiance_shadowColor.rgb;
  vec3 hemisphere = mix(_zeltoAmbiance_groundColor.rgb, _zeltoAmbiance_skyColor.rgb, n.y * 0.5 + 0.5);
  vec3 lights = texture(_pointLightIllumination, gl_FragCoord.xy * _ScreenParams.zw).rgb;
  vec3 light = shadow * (1.0 + 1.5 * sun) + 0.2 * hemisphere + lights;
  vec3 color = albedo.rgb * light * _exposure;
  color = mix(color, _alphaOverride.rgb, _alphaOverride.a);
  color = mix(color, _pulseColor.rgb, clamp(_pulse, 0.0, 1.0) * _pulseColor.a);
  float distanceFog = clamp((length(worldPosition - _WorldSpaceCameraPos) - _zeltoAmbiance_linearFogStart) /
                            max(_zeltoAmbiance_linearFogDepth, 0.001), 0.0, 1.0) * _zeltoAmbiance_linearFogBlend;
  float heightFog = clamp((_zeltoAmbiance_verticalFogStartHeight - worldPosition.y) /
                          max(_zeltoAmbiance_verticalFogDepth, 0.001), 0.0, 1.0) * _zeltoAmbiance_verticalFogBlend;
  color = mix(color, _zeltoAmbiance_fogColor.rgb, clamp(max(distanceFog, heightFog), 0.0, 1.0));
#ifdef _SURFACE_TYPE_TRANSPARENT
  fragColor = vec4(color, alpha);
#else
  fragColor = vec4(color, 1.0);
#endif
}
)";

constexpr const char* kFullscreenVertex = R"(
void main() { gl_Position = vec4(vertexPosition.xy, 0.0, 1.0); }
)";

// Cavity: where a neighbour some pixels away is nearer than this pixel (a crease, the ground
// along an object's outline) the colour darkens; where this pixel stands in front of its
// neighbours (a ridge) it lightens a little. Empty background is left alone.
constexpr const char* kCavityFragment = R"(
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _CameraOpaqueTexture;
uniform float _CavityRadius;
uniform float _CavityStrength;
uniform float _RidgeStrength;
float eyeDepth(vec2 at) {
  float d = texture(_CameraDepthTexture, at).r * 2.0 - 1.0;
  float n = _ProjectionParams.y, f = _ProjectionParams.z;
  return 2.0 * n * f / (f + n - d * (f - n));
}
void main() {
  vec2 at = gl_FragCoord.xy * _ScreenParams.zw;
  vec3 color = texture(_CameraOpaqueTexture, at).rgb;
  if (texture(_CameraDepthTexture, at).r >= 1.0) { fragColor = vec4(color, 1.0); return; }
  float center = eyeDepth(at);
  vec2 step = _CavityRadius * _ScreenParams.zw;
  float cavity = 0.0, ridge = 0.0;
  vec2 offsets[4] = vec2[4](vec2(step.x, 0.0), vec2(-step.x, 0.0), vec2(0.0, step.y), vec2(0.0, -step.y));
  for (int i = 0; i < 4; ++i) {
    float delta = (center - eyeDepth(at + offsets[i])) / center;
    cavity += clamp(delta * 8.0, 0.0, 1.0);
    ridge += clamp(-delta * 8.0, 0.0, 1.0);
  }
  color *= 1.0 - _CavityStrength * cavity * 0.25;
  color += _RidgeStrength * ridge * 0.25 * color;
  fragColor = vec4(color, 1.0);
}
)";

// A light mesh: brightest at the centre of its uv square, fading to nothing at the edge.
constexpr const char* kPointLightFragment = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
uniform vec4 _Tint;
uniform float _Intensity;
uniform float _Falloff;
void main() {
  float r = length(uv * 2.0 - 1.0);
  float fall = pow(clamp(1.0 - r, 0.0, 1.0), max(_Falloff, 0.01));
  fragColor = vec4(_Tint.rgb * _Intensity * fall, fall * _Tint.a);
}
)";

}  // namespace

void RegisterZeltoShaders() {
  using engine::ShaderDefinition;
  using engine::ShaderPass;
  using engine::Vector4;

  ShaderPass toon;
  toon.lightMode = "UniversalForward";
  toon.vertex = kObjectVertex;
  toon.fragment = kToonFragment;
  toon.keywords = {"_SURFACE_TYPE_TRANSPARENT"};
  toon.srcBlend = {1, "_SrcBlend"};
  toon.dstBlend = {0, "_DstBlend"};
  toon.zWrite = {1, "_ZWrite"};
  engine::ShaderLibrary::Add(ShaderDefinition{"Zelto/Toon",
                                              {toon},
                                              {{"_tint", Vector4(1, 1, 1, 1)},
                                               {"_exposure", Vector4(1, 0, 0, 0)},
                                               {"_alpha", Vector4(1, 0, 0, 0)},
                                               {"_Tiling", Vector4(1, 1, 0, 0)}},
                                              {"_pointLightIllumination"}});

  ShaderPass cavity;
  cavity.lightMode = "UniversalForward";
  cavity.vertex = kFullscreenVertex;
  cavity.fragment = kCavityFragment;
  cavity.zWrite = {0, {}};
  cavity.zTest = false;
  cavity.cullBack = false;
  engine::ShaderLibrary::Add(ShaderDefinition{"Zelto/Cavity",
                                              {cavity},
                                              {{"_CavityRadius", Vector4(2, 0, 0, 0)},
                                               {"_CavityStrength", Vector4(0.6f, 0, 0, 0)},
                                               {"_RidgeStrength", Vector4(0.15f, 0, 0, 0)}},
                                              {}});

  ShaderPass light;
  light.lightMode = "UniversalForward";
  light.vertex = kObjectVertex;
  light.fragment = kPointLightFragment;
  light.srcBlend = {1, {}};
  light.dstBlend = {1, {}};  // lights add up
  light.zWrite = {0, {}};
  light.zTest = false;
  light.cullBack = false;
  engine::ShaderLibrary::Add(ShaderDefinition{"Zelto/PointLight",
                                              {light},
                                              {{"_Tint", Vector4(1, 0.7f, 0.4f, 1)},
                                               {"_Intensity", Vector4(1, 0, 0, 0)},
                                               {"_Falloff", Vector4(1, 0, 0, 0)},
                                               {"_Tiling", Vector4(1, 1, 0, 0)}},
                                              {}});
}

}  // namespace game
