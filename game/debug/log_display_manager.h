#pragma once
// The developer console: every engine log message as a line, identical messages merged into one
// line with a repeat counter, at most maxElementCount lines, with severity filters, a clear button
// and a pop-up of a line's full text. It lives only in development runs: elsewhere it switches its
// object off in its creation step and listens to nothing. It moves to the scene root and survives
// scene loads.
//
// The log callback only queues the entry; the frame step takes the queue out under the lock and
// prints the entries after releasing it, so printing may log again without deadlocking.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class LogElementController;

class LogDisplayManager : public zelto::MonoSingleton<LogDisplayManager> {
  ENGINE_OBJECT(LogDisplayManager, zelto::MonoSingleton<LogDisplayManager>)
 public:
  struct LogEntry {
    std::string logString;
    std::string stackTrace;
    engine::LogType type;
  };

  engine::Event<engine::LogType> LogTypeDisplayToggledEvent;
  engine::Event<> ClearButtonClickedEvent;

  int maxElementCount = 50;
  engine::Ref<LogElementController> logElementPrefab;
  engine::Ref<engine::Transform> elementsParent;
  engine::Ref<zelto::CanvasVisibilityController> scrollViewVisibility;
  engine::Ref<zelto::CanvasVisibilityController> popUpCanvas;
  engine::Ref<engine::GameObject> showButton;
  engine::Ref<engine::GameObject> hideButton;
  engine::Ref<engine::RectTransform> elementsParentRect;
  // The filter toggles; their changes call the three *ButtonClicked methods.
  engine::Ref<engine::Toggle> errorToggle;
  engine::Ref<engine::Toggle> warningToggle;
  engine::Ref<engine::Toggle> logToggle;

  bool blockLog = false;
  bool blockWarning = false;
  bool blockError = false;

  [[nodiscard]] const std::vector<engine::Ref<LogElementController>>& logStringElements() const {
    return logStringElements_;
  }
  // Whether new lines of `type` start hidden; asserts never do.
  [[nodiscard]] bool Blocks(engine::LogType type) const;

  void ClearButtonClicked();
  void ErrorButtonClicked(engine::Toggle* toggle);
  void WarningButtonClicked(engine::Toggle* toggle);
  void LogButtonClicked(engine::Toggle* toggle);
  void ShowButtonClicked();
  void HideButtonClicked();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  void PrintEntry(const LogEntry& entry);
  void ToggleShowHideButtons(bool showButtonStatus);
  void Filter(engine::LogType type, bool& block, engine::Toggle* toggle);

  std::vector<engine::Ref<LogElementController>> logStringElements_;
  std::mutex lockingObject_;
  std::deque<LogEntry> entryQueue_;
  std::deque<LogEntry> printing_;  // the queue taken out this frame; kept to reuse its memory
  int logHandler_ = 0;
};

// The console's sentence of the run summary: its lines and the filter toggles' counts, or that
// it is off (or, in a development run without the entry scene, absent).
std::string DescribeConsole();

}  // namespace game
