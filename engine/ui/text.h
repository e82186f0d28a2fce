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
  // Colours the glyphs from gradientTop at their top to gradientBottom at their bottom, both
  // multiplied by `color`, instead of `color` alone.
  bool enableVertexGradient = false;
  Color gradientTop = Color::white;
  Color gradientBottom = Color::white;
  void Reflect(Visitor& v) override;
};

}  // namespace engine
