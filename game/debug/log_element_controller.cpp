/*
 * Holds one message in full and shows a shortened copy with a repeat count. LogDisplayManager
 * calls Initialize once after creating the line, then IncrementStackCount for each repeat it finds
 * by comparing fullLog. The line subscribes to the console's filter event in Initialize and leaves
 * it in DestroySelf. Lengths are counted in UTF-8 characters, not bytes.
 */
#include "game/debug/log_element_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "game/debug/log_display_manager.h"
#include "game/debug/log_popup_canvas_controller.h"

namespace game {

using engine::LogType;

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx: 0xA9 in the pair 0xC3 0xA9
// matches, 0xC3 does not.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// Cuts only at the first byte of a character. For "aéb" and 2 the loop stops at the b, index 3,
// and returns the three bytes of "aé". The result points into text, which must outlive it.
std::string_view Utf8Prefix(std::string_view text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (chars == maxChars) return text.substr(0, i);
    ++chars;
  }
  return text;
}

std::string CounterText(int count) { return count >= 100 ? "99+" : std::to_string(count); }

void LogElementController::Initialize(const std::string& logString, LogType logType) {
  stackCount_ = 1;
  if (stackText) stackText->text = CounterText(stackCount_);
  LogDisplayManager* console = LogDisplayManager::instance.Get();
  if (console) console->LogTypeDisplayToggledEvent.Subscribe(this, &LogElementController::OnLogTypeButtonsClicked);
  logType_ = logType;
  SetLogText(logString, logType);
  if (console && console->Blocks(logType)) gameObject()->SetActive(false);
}

void LogElementController::SetLogText(const std::string& logString, LogType logType) {
  // Stored before the label check, so merging and the pop-up work even for a line without a label.
  fullLog_ = logString;
  if (!logText) return;
  // A negative limit counts as 0, as the cast would turn it into a huge one; the label is then
  // just the suffix.
  const size_t max = maxCharCount > 0 ? size_t(maxCharCount) : 0;
  if (Utf8Length(fullLog_) >= max)
    logText->text = std::string(Utf8Prefix(fullLog_, max)) + suffix;
  else
    logText->text = fullLog_;
  logText->color = GetTextColorByTpe(logType);
}

void LogElementController::IncrementStackCount() {
  ++stackCount_;
  if (stackText) stackText->text = CounterText(stackCount_);
}

void LogElementController::OnLogTypeButtonsClicked(LogType type) {
  if (type == logType_ || (type == LogType::Error && logType_ == LogType::Exception))
    gameObject()->SetActive(!gameObject()->activeInHierarchy());
}

void LogElementController::ShowFullLogButtonClicked() {
  if (LogPopupCanvasController::instance) LogPopupCanvasController::instance->ShowFullLog(fullLog_);
}

void LogElementController::DestroySelf() {
  // Destruction is delayed by 0.1, so the line unsubscribes at once and no longer reacts to a
  // filter click in between.
  if (LogDisplayManager* console = LogDisplayManager::instance.Get())
    console->LogTypeDisplayToggledEvent.Unsubscribe(this, &LogElementController::OnLogTypeButtonsClicked);
  engine::Object::Destroy(gameObject(), 0.1f);
}

engine::Color LogElementController::GetTextColorByTpe(LogType logType) const {
  switch (logType) {
    case LogType::Error: return errorTextColor;
    case LogType::Assert: return {0, 1, 1, 1};
    case LogType::Warning: return {1, 0.92156863f, 0.015686275f, 1};
    case LogType::Exception: return {1, 0, 0, 1};
    case LogType::Log: return {1, 1, 1, 1};
  }
  return {1, 1, 1, 1};
}

void LogElementController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("logText", logText);
  v.Field("stackText", stackText);
  v.Field("errorTextColor", errorTextColor);
  v.Field("maxCharCount", maxCharCount);
}

}  // namespace game
