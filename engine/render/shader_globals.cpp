// Global shader values, by property id. Colours and vectors share one table, as a shader reads
// both as four floats.
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/static_state.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The three tables are separate, so one id can hold a float, a vector and a texture at once. A
// colour and a vector under the same id overwrite each other.
struct Globals {
  std::unordered_map<int, Vector4> vectors;
  std::unordered_map<int, float> floats;
  // Held by Ref, so a texture destroyed after it was set reads as null.
  std::unordered_map<int, Ref<Texture>> textures;
};

Globals& Table() {
  static Globals globals;
  static const bool registered = [] {
    // Assigning an empty Globals drops all values; property ids live elsewhere and stay valid.
    StaticState::Register("Shader.globals", [] { Table() = Globals{}; });
    return true;
  }();
  (void)registered;
  return globals;
}

}  // namespace

void Shader::SetGlobalColor(int id, const Color& c) { Table().vectors[id] = Vector4(c.r, c.g, c.b, c.a); }
void Shader::SetGlobalFloat(int id, float value) { Table().floats[id] = value; }
void Shader::SetGlobalVector(int id, const Vector4& value) { Table().vectors[id] = value; }
void Shader::SetGlobalTexture(int id, Texture* value) { Table().textures[id] = value; }

Color Shader::GetGlobalColor(int id) {
  const Vector4 v = GetGlobalVector(id);
  return Color(v.x, v.y, v.z, v.w);
}

float Shader::GetGlobalFloat(int id) {
  auto& t = Table().floats;
  // Looks up with find because operator[] would add an entry, and HasGlobalFloat would then report
  // a value that was never set.
  auto it = t.find(id);
  return it == t.end() ? 0.0f : it->second;
}

Vector4 Shader::GetGlobalVector(int id) {
  auto& t = Table().vectors;
  auto it = t.find(id);
  return it == t.end() ? Vector4() : it->second;
}

bool Shader::HasGlobalFloat(int id) { return Table().floats.contains(id); }
// Also true for an id set through SetGlobalColor.
bool Shader::HasGlobalVector(int id) { return Table().vectors.contains(id); }

Texture* Shader::GetGlobalTexture(int id) {
  auto& t = Table().textures;
  auto it = t.find(id);
  return it == t.end() ? nullptr : it->second.Get();
}

}  // namespace engine
