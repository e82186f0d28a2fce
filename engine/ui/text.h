#pragma once
// A UI text label.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
  ENGINE_OBJECT(Text, Graphic)
 public:
  std::string text;
  int fontSize = 14;
  void Reflect(Visitor& v) override;
};

}  // namespace engine
