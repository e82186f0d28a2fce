#pragma once
// A UI text label.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
  ENGINE_OBJECT(Text, Graphic)
 public:
  std::string text;
  float fontSize = 14;  // in points; fractions are kept
  void Reflect(Visitor& v) override;
};

}  // namespace engine
