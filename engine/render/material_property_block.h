#pragma once
// Per-renderer property overrides: values by id that a renderer applies over its material when
// drawn. A plain value; a renderer keeps its own copy (Renderer::SetPropertyBlock).
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/property_table.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
 public:
  void SetFloat(int id, float value) { floats_.Set(id, value); }
  void SetInt(int id, int value) { ints_.Set(id, value); }
  void SetColor(int id, const Color& value) { colors_.Set(id, value); }
  void SetVector(int id, const Vector4& value) { vectors_.Set(id, value); }
  void SetTexture(int id, Texture* value);

  // Values never set read as zero values; Has... tells them apart.
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] int GetInt(int id) const;
  [[nodiscard]] Color GetColor(int id) const;
  [[nodiscard]] Vector4 GetVector(int id) const;
  [[nodiscard]] Texture* GetTexture(int id) const;
  [[nodiscard]] bool HasFloat(int id) const { return floats_.Has(id); }
  [[nodiscard]] bool HasInt(int id) const { return ints_.Has(id); }
  [[nodiscard]] bool HasColor(int id) const { return colors_.Has(id); }
  [[nodiscard]] bool HasVector(int id) const { return vectors_.Has(id); }
  [[nodiscard]] bool HasTexture(int id) const { return textures_.Has(id); }

  [[nodiscard]] bool isEmpty() const {
    return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
  }
  void Clear();

  [[nodiscard]] const PropertyTable<float>& floats() const { return floats_; }
  [[nodiscard]] const PropertyTable<int>& ints() const { return ints_; }
  [[nodiscard]] const PropertyTable<Color>& colors() const { return colors_; }
  [[nodiscard]] const PropertyTable<Vector4>& vectors() const { return vectors_; }
  [[nodiscard]] const PropertyTable<Ref<Texture>>& textures() const { return textures_; }

 private:
  PropertyTable<float> floats_;
  PropertyTable<int> ints_;
  PropertyTable<Color> colors_;
  PropertyTable<Vector4> vectors_;
  PropertyTable<Ref<Texture>> textures_;
};

}  // namespace engine
