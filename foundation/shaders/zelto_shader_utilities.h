/*
 * Gives the material code integer ids to use in place of property names. ZeltoMaterialOverrider
 * passes the toon ids to its material and the pass ids to its property block, and the fade code
 * uses the toon alpha id.
 */
#pragma once
// The shader interface of the toon, standard and outline shaders: each field is the engine's id of
// the named property, computed once when the program starts.
#include "engine/render/shader.h"

namespace zelto {

struct ZeltoShaderUtilities {
  // Being inline, each id is one variable shared by the whole program. It is set during static
  // initialization, so another static's initializer that runs earlier would read 0.
  struct ZeltoToonKeywords {
    static inline const int tint = engine::Shader::PropertyToID("_tint");
    static inline const int texture = engine::Shader::PropertyToID("_tex");
    // Field and property names can differ, as here; the string is the part that must match the
    // shader.
    static inline const int maskColor = engine::Shader::PropertyToID("_alphaOverride");
    static inline const int exposure = engine::Shader::PropertyToID("_exposure");
    static inline const int alpha = engine::Shader::PropertyToID("_alpha");
    static inline const int alphaClip = engine::Shader::PropertyToID("_ClipAlpha");
    static inline const int pulse = engine::Shader::PropertyToID("_pulse");
    static inline const int pulseColor = engine::Shader::PropertyToID("_pulseColor");
    static inline const int tiling = engine::Shader::PropertyToID("_Tiling");
    static inline const int offset = engine::Shader::PropertyToID("_Offset");
  };
  struct StandardKeywords {
    static inline const int baseMap = engine::Shader::PropertyToID("_BaseMap");
    static inline const int baseColor = engine::Shader::PropertyToID("_BaseColor");
  };
  struct ZeltoPassKeywords {
    static inline const int outlineColor = engine::Shader::PropertyToID("_outlineColor");
    static inline const int outlineThickness = engine::Shader::PropertyToID("_outlineThickness");
    static inline const int outlineAlpha = engine::Shader::PropertyToID("_outlineAlpha");
  };
};

}  // namespace zelto
