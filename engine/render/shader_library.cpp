/*
 * Stores shader definitions under unique names and counts every registration, so users of a
 * definition can tell when to fetch it again.
 */
#include "engine/render/shader_library.h"

#include <deque>

namespace engine {
namespace {
struct Library {
  std::deque<ShaderDefinition> shaders;  // stable addresses
  uint32_t version = 1;
};
Library& L() {
  static Library library;
  return library;
}
}  // namespace

void ShaderLibrary::Add(ShaderDefinition shader) {
  ++L().version;
  for (ShaderDefinition& s : L().shaders)
    if (s.name == shader.name) {
      // Replaced in place: pointers from Find stay valid but now show the new definition.
      s = std::move(shader);
      return;
    }
  L().shaders.push_back(std::move(shader));
}

const ShaderDefinition* ShaderLibrary::Find(std::string_view name) {
  for (const ShaderDefinition& s : L().shaders)
    if (s.name == name) return &s;
  return nullptr;
}

uint32_t ShaderLibrary::version() { return L().version; }

}  // namespace engine
