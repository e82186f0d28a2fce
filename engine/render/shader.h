#pragma once
// Shader property identifiers: one integer per property name, the same for the whole run (ids
// survive Engine::Reset, so holders may compute them once).
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture;

class Shader {
 public:
  Shader() = delete;
  // The id of `name`, made on first use. Thread-safe.
  [[nodiscard]] static int PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  [[nodiscard]] static std::string PropertyName(int id);

  // Global shader values that every material sees (shader_globals.cpp); cleared by Engine::Reset.
  // A value never set reads as zero (a null texture).
  static void SetGlobalColor(int id, const Color& value);
  static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static void SetGlobalVector(int id, const Vector4& value);
  static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
  static void SetGlobalTexture(int id, Texture* value);
  static void SetGlobalTexture(std::string_view name, Texture* value) { SetGlobalTexture(PropertyToID(name), value); }
  [[nodiscard]] static Color GetGlobalColor(int id);
  [[nodiscard]] static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
  [[nodiscard]] static float GetGlobalFloat(int id);
  [[nodiscard]] static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
  [[nodiscard]] static Vector4 GetGlobalVector(int id);
  [[nodiscard]] static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
  [[nodiscard]] static Texture* GetGlobalTexture(int id);
  [[nodiscard]] static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }
  // Whether a global float, or a colour or vector, was set under this id.
  [[nodiscard]] static bool HasGlobalFloat(int id);
  [[nodiscard]] static bool HasGlobalVector(int id);
};

}  // namespace engine
