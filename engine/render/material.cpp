/*
 * Keeps a material's settings in one property table per value type, keyed by integer id, and
 * carries them to and from content. The overloads taking a name turn it into an id through Shader
 * and then use the id versions, so both reach the same entries. Tags and keywords stay outside the
 * tables as plain lists searched by text. Reflect runs the same code for reading and writing,
 * rebuilding the tags and tables from what the visitor leaves behind.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// One serialised property: its name and value.
template <class T>
struct NamedValue {
  std::string name;
  T value{};
  void Reflect(Visitor& v) {
    v.Field("name", name);
    v.Field("value", value);
  }
};

// Properties are stored by id but written by name, so content stays readable and ids stay a
// run-time matter. Reading fills `named` from the file and writes it back into the table; writing
// fills it from the table first.
template <class T>
void ReflectTable(Visitor& v, std::string_view field, PropertyTable<T>& table) {
  std::vector<NamedValue<T>> named;
  // Ids become names here and are looked up again below, so an id never reaches the visitor.
  for (auto& [id, value] : table.entries()) named.push_back({Shader::PropertyName(id), value});
  v.Field(field, named);
  // Set only overwrites or appends, so without this an entry that is no longer in `named` would
  // survive. If a name occurs twice, the later value wins.
  table.Clear();
  for (auto& n : named) table.Set(Shader::PropertyToID(n.name), n.value);
}
}  // namespace

Material* Material::Create(std::string shaderName) {
  auto* m = Content::CreateAsset<Material>();
  m->shader_ = std::move(shaderName);
  return m;
}

// Copies field by field, so a new setting must be added here too or copies will lack it. Later
// changes to one material's tables leave the other alone, but texture entries are references and
// both materials point at the same Texture objects.
Material* Material::Instantiate(const Material& source) {
  auto* m = Content::CreateAsset<Material>();
  m->SetName(source.name() + " (Instance)");
  m->shader_ = source.shader_;
  m->renderQueue_ = source.renderQueue_;
  m->floats_ = source.floats_;
  m->ints_ = source.ints_;
  m->colors_ = source.colors_;
  m->vectors_ = source.vectors_;
  m->textures_ = source.textures_;
  m->tags_ = source.tags_;
  m->keywords_ = source.keywords_;
  return m;
}

// Find points into the table's own storage, which a later Set may move, so the getters copy the
// value out at once.
float Material::GetFloat(int id) const {
  const float* v = floats_.Find(id);
  return v ? *v : 0.0f;
}
int Material::GetInt(int id) const {
  const int* v = ints_.Find(id);
  return v ? *v : 0;
}
Color Material::GetColor(int id) const {
  const Color* v = colors_.Find(id);
  return v ? *v : Color();
}
Vector4 Material::GetVector(int id) const {
  const Vector4* v = vectors_.Find(id);
  return v ? *v : Vector4();
}
// A null `value` is stored as an entry like any other, so HasTexture is true afterwards.
void Material::SetTexture(int id, Texture* value) { textures_.Set(id, Ref<Texture>(value)); }

Texture* Material::GetTexture(int id) const {
  const Ref<Texture>* v = textures_.Find(id);
  return v ? v->Get() : nullptr;
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
void Material::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
  auto it = std::find_if(tags_.begin(), tags_.end(), [&](auto& t) { return t.first == tag; });
  // Tested before the search result, so an empty value is never stored: setting "RenderType" to
  // "Opaque" and then to "" leaves no entry, and GetTag falls back to its default again.
  if (value.empty()) {
    if (it != tags_.end()) tags_.erase(it);
  } else if (it != tags_.end()) {
    it->second = std::string(value);
  } else {
    tags_.emplace_back(std::string(tag), std::string(value));
  }
}

std::string Material::GetTag(std::string_view tag, std::string_view defaultValue) const {
  for (auto& [name, value] : tags_)
    if (name == tag) return value;
  return std::string(defaultValue);
}

// Adding a keyword twice keeps one entry; the comparison is exact, including case.
void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

// Removes every match, since a list filled through Reflect does not pass the duplicate check in
// EnableKeyword.
void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("shader", shader_);
  v.Field("renderQueue", renderQueue_);
  v.Field("keywords", keywords_);
  std::vector<NamedValue<std::string>> tags;
  for (auto& [name, value] : tags_) tags.push_back({name, value});
  v.Field("tags", tags);
  // The tags were copied out above, so the list can be refilled through SetOverrideTag, which
  // drops empty values and merges duplicates: "A" = "x" followed by "A" = "y" ends as one "A" =
  // "y".
  tags_.clear();
  for (auto& t : tags) SetOverrideTag(t.name, t.value);
  ReflectTable(v, "floats", floats_);
  ReflectTable(v, "ints", ints_);
  ReflectTable(v, "colors", colors_);
  ReflectTable(v, "vectors", vectors_);
  ReflectTable(v, "textures", textures_);
}

}  // namespace engine
