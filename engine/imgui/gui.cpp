/*
 * Runs the GUI pass and decides which controls get input. RunPass turns finger lifts into release
 * points using the previous pass's buttons, then calls OnGUI on the enabled behaviours, whose
 * Button and TextField calls record themselves and consume input. PressButton and TypeIntoField
 * check the last finished record and queue input for a later pass. All of this shares one State,
 * and the new record replaces the old one only when the pass ends.
 */
#include "engine/imgui/gui.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/input/input.h"
#include "engine/core/application.h"

namespace engine {
namespace {

struct State {
  std::vector<GuiBehaviour*> behaviours;
  std::vector<GuiControl> recording, last;
  std::vector<std::string> pressQueue;                        // labels pressed by the driver
  std::vector<std::pair<int, std::string>> typeQueue;         // field index, text
  std::vector<Vector2> releases;                              // this pass's finger lifts, GUI space
  int fieldIndex = 0;
};

State& S() {
  static State s;
  return s;
}

class GuiModule : public EngineModule {
 public:
  void OnFrame() override { Gui::RunPass(); }
  void OnReset() override {
    State& s = S();
    s.behaviours.clear();
    s.recording.clear();
    s.last.clear();
    s.pressQueue.clear();
    s.typeQueue.clear();
    s.releases.clear();
  }
};

// Called from OnEnable, so the module joins the engine with the first enabled GuiBehaviour; the
// static initializer keeps later calls from adding it again.
void EnsureModule() {
  static GuiModule module;
  static const bool added = (Engine::AddModule(&module), true);
  (void)added;
}

// Input has y up and the GUI has y down: on a screen 1080 high, y 1000 becomes 80.
Vector2 ToGui(const Vector2& screen) { return {screen.x, float(Screen::height()) - screen.y}; }

}  // namespace

void GuiBehaviour::OnEnable() {
  EnsureModule();
  S().behaviours.push_back(this);
}

void GuiBehaviour::OnDisable() { std::erase(S().behaviours, this); }

bool Gui::Button(const Rect& rect, std::string_view label) {
  State& s = S();
  s.recording.push_back({GuiControl::Kind::Button, rect, std::string(label), buttonFontSize, backgroundColor});
  // Takes one queued press per call, so of two buttons with the same label the first one drawn
  // gets it.
  if (auto it = std::find(s.pressQueue.begin(), s.pressQueue.end(), label); it != s.pressQueue.end()) {
    s.pressQueue.erase(it);
    return true;
  }
  return std::any_of(s.releases.begin(), s.releases.end(), [&](const Vector2& p) { return rect.Contains(p); });
}

std::string Gui::TextField(const Rect& rect, const std::string& text, int fontSize) {
  State& s = S();
  // Fields are numbered in drawing order across all behaviours of the pass: if the first draws two
  // fields, the next one's first field is 2.
  const int index = s.fieldIndex++;
  std::string result = text;
  for (auto it = s.typeQueue.begin(); it != s.typeQueue.end();)
    if (it->first == index) {
      // Keeps scanning after a match, so when several texts are queued for one field the last wins
      // and the others are used up.
      result = it->second;
      it = s.typeQueue.erase(it);
    } else {
      ++it;
    }
  s.recording.push_back({GuiControl::Kind::TextField, rect, result, fontSize, backgroundColor});
  return result;
}

const std::vector<GuiControl>& Gui::controls() { return S().last; }

std::string Gui::PressButton(std::string_view label) {
  for (const GuiControl& c : S().last)
    if (c.kind == GuiControl::Kind::Button && c.text == label) {
      S().pressQueue.emplace_back(label);
      return {};
    }
  return "no button '" + std::string(label) + "' in the last GUI pass (" + std::to_string(S().last.size()) +
         " controls)";
}

std::string Gui::TypeIntoField(int fieldIndex, std::string_view text) {
  const auto fields = std::count_if(S().last.begin(), S().last.end(),
                                    [](const GuiControl& c) { return c.kind == GuiControl::Kind::TextField; });
  if (fieldIndex < 0 || fieldIndex >= fields)
    return "no text field " + std::to_string(fieldIndex) + " in the last GUI pass (" + std::to_string(fields) +
           " fields)";
  S().typeQueue.emplace_back(fieldIndex, std::string(text));
  return {};
}

void Gui::RunPass() {
  State& s = S();
  if (s.behaviours.empty()) {
    // Without behaviours nothing is on screen, so the record is emptied and PressButton reports a
    // missing button rather than matching an old one.
    s.last.clear();
    return;
  }
  s.releases.clear();
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Ended) {
      // Only a finger that went down in the same control presses it.
      const Vector2 start = ToGui(t.startPosition), end = ToGui(t.position);
      // This pass has drawn nothing yet, so the lift is tested against the buttons the previous
      // pass recorded.
      for (const GuiControl& c : s.last)
        if (c.kind == GuiControl::Kind::Button && c.rect.Contains(start) && c.rect.Contains(end)) {
          s.releases.push_back(end);
          break;
        }
    }
  s.recording.clear();
  s.fieldIndex = 0;
  const std::vector<GuiBehaviour*> behaviours = s.behaviours;  // OnGUI may disable one
  for (GuiBehaviour* b : behaviours) {
    // Skips a behaviour that an earlier OnGUI in this pass disabled; one enabled during the pass
    // is not in the copy and waits for the next.
    if (std::find(s.behaviours.begin(), s.behaviours.end(), b) == s.behaviours.end()) continue;
    backgroundColor = Color::white;
    buttonFontSize = 0;
    b->OnGUI();
  }
  s.last.swap(s.recording);
}

}  // namespace engine
