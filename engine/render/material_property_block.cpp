/*
 * Reads, fills and empties the five override tables, one per value type. Lookups go by id alone,
 * and the tables are independent, so one id may hold both a float and a colour.
 */
#include "engine/render/material_property_block.h"

#include "engine/render/texture.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int id) const {
  const float* v = floats_.Find(id);
  return v ? *v : 0.0f;
}
int MaterialPropertyBlock::GetInt(int id) const {
  const int* v = ints_.Find(id);
  return v ? *v : 0;
}
Color MaterialPropertyBlock::GetColor(int id) const {
  const Color* v = colors_.Find(id);
  return v ? *v : Color();
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
  const Vector4* v = vectors_.Find(id);
  return v ? *v : Vector4();
}
void MaterialPropertyBlock::SetTexture(int id, Texture* value) { textures_.Set(id, Ref<Texture>(value)); }

Texture* MaterialPropertyBlock::GetTexture(int id) const {
  const Ref<Texture>* v = textures_.Find(id);
  return v ? v->Get() : nullptr;
}

// isEmpty() tests these same five tables, so a table added to the class belongs in both places.
void MaterialPropertyBlock::Clear() {
  floats_.Clear();
  ints_.Clear();
  colors_.Clear();
  vectors_.Clear();
  textures_.Clear();
}

}  // namespace engine
