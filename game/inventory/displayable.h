#pragma once
// What the player sees of a thing: its texts (and, once the engine draws them, its icon and model).
#include <string>

#include "engine/core/reflect.h"

namespace game {

struct DisplayInfo {
  std::string name;
  std::string description;

  void Reflect(engine::Visitor& v) {
    v.Field("name", name);
    v.Field("description", description);
  }
};

class IDisplayable {
 public:
  virtual ~IDisplayable() = default;
  [[nodiscard]] virtual DisplayInfo GetDisplayInfo() const = 0;
};

}  // namespace game
