#pragma once
// Where an item can be found: the base of drop-source assets that items list in `dropsFrom`.
#include <string>

#include "engine/core/content.h"

namespace game {

class BaseDropInfoSO : public engine::Asset {
  ENGINE_OBJECT(BaseDropInfoSO, engine::Asset)
 public:
  std::string label;

  // Leads the player to the source.
  virtual void GoToSource() = 0;

  void Reflect(engine::Visitor& v) override {
    Super::Reflect(v);
    v.Field("label", label);
  }
};

}  // namespace game
