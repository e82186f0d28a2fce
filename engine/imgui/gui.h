#pragma once
// An immediate-mode GUI: components that derive from GuiBehaviour draw controls in OnGUI, once a
// frame (in the modules' frame work, after Update). Rectangles are pixels from the screen's
// top-left corner, y down. Each frame's controls are recorded in order; tests and the run summary
// read that record. Nothing draws it: a picture of the run does not show the panel.
//
// Pointer input: a finger that lifts inside a button which it went down in presses it. The test
// driver (PressButton, TypeIntoField) acts on the next GUI pass; a press fires once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

struct GuiControl {
  enum class Kind { Button, TextField };
  Kind kind = Kind::Button;
  Rect rect;
  std::string text;  // a button's label, a field's contents
  int fontSize = 0;
  Color backgroundColor = Color::white;
};

class GuiBehaviour : public Behaviour {
  ENGINE_OBJECT(GuiBehaviour, Behaviour)
 public:
  virtual void OnGUI() = 0;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  GuiBehaviour() = default;
};

class Gui {
 public:
  Gui() = delete;
  // Style of the controls drawn after it is set in this pass; both reset before each pass.
  static inline Color backgroundColor = Color::white;
  static inline int buttonFontSize = 0;  // 0: the default size

  // True in the pass in which the button is pressed.
  static bool Button(const Rect& rect, std::string_view label);
  // The field's text after this pass's typing.
  static std::string TextField(const Rect& rect, const std::string& text, int fontSize);

  // The last pass's controls, in drawing order.
  [[nodiscard]] static const std::vector<GuiControl>& controls();

  // Test driver. Both fail, with the reason, when the last pass drew no such control.
  static std::string PressButton(std::string_view label);                 // "" when queued
  static std::string TypeIntoField(int fieldIndex, std::string_view text);  // replaces the text

  // The GUI step; the engine calls it once a frame.
  static void RunPass();
};

}  // namespace engine
