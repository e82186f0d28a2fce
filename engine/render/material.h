#pragma once
// Materials: a shader name, property values by id (float, int, colour, vector, texture), override
// tags, keywords and a render queue. Renderers share a material unless one asks for its own copy.
//
// Content form (assets/<path>.asset.json), properties by name:
//   {"type": "Material", "shader": "Zelto/Toon", "renderQueue": 2000, "keywords": ["_X"],
//    "tags": [{"name": "RenderType", "value": "Opaque"}],
//    "floats": [{"name": "_alpha", "value": 1}], "ints": [...], "colors": [...], "vectors": [...],
//    "textures": [{"name": "_tex", "value": {"asset": "textures/stone"}}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/property_table.h"

namespace engine {

class Texture;

// Render queue values.
struct RenderQueue {
  static constexpr int Geometry = 2000;
  static constexpr int AlphaTest = 2450;
  static constexpr int Transparent = 3000;
};

class Material : public Asset {
  ENGINE_OBJECT(Material, Asset)
 public:
  Material() = default;

  // A new material owned by Content until destroyed (Object::Destroy / DestroyImmediate).
  static Material* Create(std::string shaderName);
  // A copy of every setting of `source`, named "<source name> (Instance)".
  static Material* Instantiate(const Material& source);

  [[nodiscard]] const std::string& shaderName() const { return shader_; }
  void SetShaderName(std::string name) { shader_ = std::move(name); }
  [[nodiscard]] int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Getters of a property never set return zero values (a clear colour, no texture); Has...
  // tells them apart.
  void SetFloat(int id, float value) { floats_.Set(id, value); }
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] bool HasFloat(int id) const { return floats_.Has(id); }
  void SetInt(int id, int value) { ints_.Set(id, value); }
  [[nodiscard]] int GetInt(int id) const;
  [[nodiscard]] bool HasInt(int id) const { return ints_.Has(id); }
  void SetColor(int id, const Color& value) { colors_.Set(id, value); }
  [[nodiscard]] Color GetColor(int id) const;
  [[nodiscard]] bool HasColor(int id) const { return colors_.Has(id); }
  void SetVector(int id, const Vector4& value) { vectors_.Set(id, value); }
  [[nodiscard]] Vector4 GetVector(int id) const;
  [[nodiscard]] bool HasVector(int id) const { return vectors_.Has(id); }
  void SetTexture(int id, Texture* value);
  [[nodiscard]] Texture* GetTexture(int id) const;
  [[nodiscard]] bool HasTexture(int id) const { return textures_.Has(id); }

  // By name, for content and tools.
  void SetFloat(std::string_view name, float value);
  [[nodiscard]] float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  [[nodiscard]] int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  [[nodiscard]] Color GetColor(std::string_view name) const;

  // Override tags replace the shader's tag of that name; an empty value removes the override.
  void SetOverrideTag(std::string_view tag, std::string_view value);
  // The override of `tag`, or `defaultValue` when there is none.
  [[nodiscard]] std::string GetTag(std::string_view tag, std::string_view defaultValue = {}) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;
  [[nodiscard]] const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  [[nodiscard]] const PropertyTable<float>& floats() const { return floats_; }
  [[nodiscard]] const PropertyTable<int>& ints() const { return ints_; }
  [[nodiscard]] const PropertyTable<Color>& colors() const { return colors_; }
  [[nodiscard]] const PropertyTable<Vector4>& vectors() const { return vectors_; }
  [[nodiscard]] const PropertyTable<Ref<Texture>>& textures() const { return textures_; }

  void Reflect(Visitor& v) override;

 private:
  std::string shader_;
  int renderQueue_ = RenderQueue::Geometry;
  PropertyTable<float> floats_;
  PropertyTable<int> ints_;
  PropertyTable<Color> colors_;
  PropertyTable<Vector4> vectors_;
  PropertyTable<Ref<Texture>> textures_;
  std::vector<std::pair<std::string, std::string>> tags_;
  std::vector<std::string> keywords_;
};

}  // namespace engine
