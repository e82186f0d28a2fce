/*
 * Counts the messages of one severity by listening to the log hub directly, not through the
 * console. Three identical errors therefore make one console line but add 3 here. The handler
 * exists only between OnEnable and OnDisable, while the count itself outlives a disable and is
 * reset only by the console's clear event.
 */
#include "game/debug/log_toggle_controller.h"

#include "engine/core/reflect.h"
#include "game/debug/log_display_manager.h"
#include "game/debug/log_element_controller.h"
#include "game/debug/log_type_names.h"

namespace game {

using engine::LogType;

void LogToggleController::Start() {
  if (LogDisplayManager::instance)
    LogDisplayManager::instance->ClearButtonClickedEvent.Subscribe(this, &LogToggleController::OnClearButtonClicked);
  switch (buttonLogType) {
    case LogType::Error:
    case LogType::Exception: capitalLetter = "E: "; break;
    case LogType::Warning: capitalLetter = "W: "; break;
    case LogType::Log: capitalLetter = "I: "; break;
    case LogType::Assert: capitalLetter.clear(); break;
  }
}

void LogToggleController::OnEnable() {
  // A nonzero id means a handler is already registered; a second one would count each message
  // twice.
  if (logHandler_) return;
  logHandler_ = engine::LogHub::AddHandler(
      [this](const engine::LogEntry& e) { HandleLog(e.message, std::string(), e.type); }, false);
}

void LogToggleController::OnDisable() {
  if (logHandler_) engine::LogHub::RemoveHandler(logHandler_);
  logHandler_ = 0;
}

void LogToggleController::HandleLog(const std::string&, const std::string&, LogType type) {
  // An Error toggle takes exceptions as well, matching the console's filter.
  if (type != buttonLogType && !(buttonLogType == LogType::Error && type == LogType::Exception)) return;
  // Counted even without a label. The seventh error reads "E: 7", the hundredth "E: 99+".
  ++stackCount_;
  if (!stackTxt) return;
  // Appended, not capitalLetter + ...: GCC 12 sees a false overlap in that (-Wrestrict).
  stackTxt->text = capitalLetter;
  stackTxt->text += CounterText(stackCount_);
}

void LogToggleController::OnClearButtonClicked() {
  stackCount_ = 0;
  if (stackTxt) stackTxt->text = CounterText(stackCount_);
}

void LogToggleController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("buttonLogType", buttonLogType);
  v.Field("stackTxt", stackTxt);
}

}  // namespace game
