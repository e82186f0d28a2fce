#pragma once
// Shader property identifiers: one integer per property name, the same for the whole run (ids
// survive Engine::Reset, so holders may compute them once).
#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  Shader() = delete;
  // The id of `name`, made on first use. Thread-safe.
  [[nodiscard]] static int PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  [[nodiscard]] static std::string PropertyName(int id);
};

}  // namespace engine
