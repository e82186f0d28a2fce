#pragma once
// Shaders for drawing: a named set of passes in GLSL ES 3.00, registered by code and found by the
// name a material gives ("Zelto/Toon"). Registrations last for the run (Engine::Reset keeps them).
//
// Every pass sees, beside its own declarations:
//   vertex inputs   vec3 vertexPosition, vec3 vertexNormal, vec2 vertexUv
//   uniforms        mat4 _ObjectToWorld, mat4 _MatrixVP, vec4 _ScreenParams (width, height,
//                   1/width, 1/height), vec3 _WorldSpaceCameraPos, float _Time (seconds),
//                   vec4 _ProjectionParams (1, near, far, 1/far)
//   fragment output vec4 fragColor
// and a #define for each of its keywords the material enables. Any other uniform takes the value of
// the property of that name: the renderer's property block, else the material, else the global
// shader values, else the shader's default.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector4.h"

namespace engine {

// Blend factors by their engine numbers (1 one, 5 source alpha, 10 one minus source alpha, ...).
enum class BlendFactor {
  Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5,
  OneMinusSrcColor = 6, DstAlpha = 7, OneMinusDstAlpha = 8, SrcAlphaSaturate = 9, OneMinusSrcAlpha = 10,
};

// A render-state number, or the name of the material property (int, else float) that holds it.
struct StateValue {
  int value = 0;
  std::string property;
};

struct ShaderPass {
  std::string lightMode = "SRPDefaultUnlit";  // the pass tag drawing settings select by
  std::string vertex, fragment;               // GLSL bodies without the version line
  std::vector<std::string> keywords;          // at most 32
  StateValue srcBlend{1, {}}, dstBlend{0, {}}, zWrite{1, {}};
  bool zTest = true;      // less-or-equal depth test
  bool cullBack = true;   // front faces wind as primitive_mesh.h says
};

struct ShaderDefinition {
  std::string name;
  std::vector<ShaderPass> passes;
  // Defaults of number and vector properties (floats read x); unlisted ones are zero.
  struct Default {
    std::string name;
    Vector4 value;
  };
  std::vector<Default> defaults;
  // Textures that read black when unset; the others read white.
  std::vector<std::string> blackTextures;
};

class ShaderLibrary {
 public:
  ShaderLibrary() = delete;
  // Adds a shader, or replaces the one of that name.
  static void Add(ShaderDefinition shader);
  [[nodiscard]] static const ShaderDefinition* Find(std::string_view name);
  // Grows with every Add, so compiled programs know when to rebuild.
  [[nodiscard]] static uint32_t version();
};

}  // namespace engine
