/*
 * Collects engine log messages and shows them as a bounded list of lines. A message goes from the
 * log handler into entryQueue_, from there in Update to printing_, and then to PrintEntry, which
 * raises the counter of a matching line or creates a new one. Lines and toggles are reached
 * through two events: one flips the lines of a severity, the other resets the toggles' counts. The
 * block flags decide only how lines created later start out.
 */
#include "game/debug/log_display_manager.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/reflect.h"
#include "game/debug/log_element_controller.h"
#include "game/debug/log_toggle_controller.h"

namespace game {

using engine::LogType;

void LogDisplayManager::Awake() {
  MonoSingleton::Awake();
  if (!engine::Application::isDevelopmentBuild() || IsStray()) {
    gameObject()->SetActive(false);
    return;
  }
  // The early return above leaves logHandler_ at 0, so a console that is switched off has nothing
  // to remove in OnDestroy.
  transform()->SetParent(nullptr);
  engine::Object::DontDestroyOnLoad(gameObject());
  logHandler_ = engine::LogHub::AddHandler(
      [this](const engine::LogEntry& e) { OnLogMessageReceived(e.message, std::string(), e.type); }, false);
  // Each subscription keeps the toggle's pointer, because the handlers read the new state from the
  // toggle itself and ignore the bool passed by the event.
  auto bind = [this](engine::Ref<engine::Toggle>& toggle, void (LogDisplayManager::*clicked)(engine::Toggle*)) {
    if (!toggle) return;
    engine::Toggle* t = toggle.Get();
    t->onValueChanged.Subscribe(this, [this, t, clicked](bool) { (this->*clicked)(t); });
  };
  bind(errorToggle, &LogDisplayManager::ErrorButtonClicked);
  bind(warningToggle, &LogDisplayManager::WarningButtonClicked);
  bind(logToggle, &LogDisplayManager::LogButtonClicked);
  ToggleShowHideButtons(true);
}

// The handler captures this, so it has to be removed before the object goes; 0 means none was
// registered.
void LogDisplayManager::OnDestroy() {
  if (logHandler_) engine::LogHub::RemoveHandler(logHandler_);
  logHandler_ = 0;
}

void LogDisplayManager::OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                             LogType type) {
  std::lock_guard lock(lockingObject_);
  entryQueue_.push_back({logString, stackTrace, type});
}

void LogDisplayManager::Update() {
  {
    std::lock_guard lock(lockingObject_);
    if (entryQueue_.empty()) return;
    // printing_ was cleared at the end of the previous pass, so the swap leaves the queue empty
    // and the lock is held only briefly.
    printing_.swap(entryQueue_);
  }
  for (const LogEntry& entry : printing_) PrintEntry(entry);
  printing_.clear();
}

// The severity name is part of the compared text, so the same message logged as a warning and as
// an error gives two lines. A repeat returns early and leaves both the line order and the scroll
// position alone.
void LogDisplayManager::PrintEntry(const LogEntry& entry) {
  const std::string text =
      std::string("[") + engine::LogTypeName(entry.type) + "] : " + entry.logString + "\n" + entry.stackTrace;
  for (auto& line : logStringElements_)
    if (line && line->fullLog() == text) {
      line->IncrementStackCount();
      return;
    }
  if (!logElementPrefab) return;
  auto* line = engine::Instantiate(logElementPrefab.Get(), elementsParent.Get());
  logStringElements_.emplace_back(line);
  line->Initialize(text, entry.type);
  // With maxElementCount at 50, the 51st distinct line pushes out the one at the front, which is
  // the oldest because new lines go to the back.
  if (int(logStringElements_.size()) > maxElementCount) {
    // Copied first, since erase destroys the element in the vector.
    engine::Ref<LogElementController> oldest = logStringElements_.front();
    logStringElements_.erase(logStringElements_.begin());
    if (oldest) oldest->DestroySelf();
  }
  if (elementsParentRect)
    elementsParentRect->SetAnchoredPosition({elementsParentRect->anchoredPosition().x, 0.0f});
}

bool LogDisplayManager::Blocks(LogType type) const {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return blockError;
    case LogType::Warning: return blockWarning;
    case LogType::Log: return blockLog;
    case LogType::Assert: return false;
  }
  return false;
}

void LogDisplayManager::ClearButtonClicked() {
  for (auto& line : logStringElements_)
    if (line) line->DestroySelf();
  logStringElements_.clear();
  ClearButtonClickedEvent.Raise();
}

// The event makes existing lines flip their own visibility, while the flag is read through Blocks
// when a new line is initialized. A toggle that is on means not blocked.
void LogDisplayManager::Filter(LogType type, bool& block, engine::Toggle* toggle) {
  LogTypeDisplayToggledEvent.Raise(type);
  block = !toggle->isOn();
}

void LogDisplayManager::ErrorButtonClicked(engine::Toggle* toggle) { Filter(LogType::Error, blockError, toggle); }
void LogDisplayManager::WarningButtonClicked(engine::Toggle* toggle) {
  Filter(LogType::Warning, blockWarning, toggle);
}
void LogDisplayManager::LogButtonClicked(engine::Toggle* toggle) { Filter(LogType::Log, blockLog, toggle); }

void LogDisplayManager::ShowButtonClicked() {
  if (scrollViewVisibility) scrollViewVisibility->Show();
  ToggleShowHideButtons(false);
}

void LogDisplayManager::HideButtonClicked() {
  if (scrollViewVisibility) scrollViewVisibility->Hide();
  if (popUpCanvas) popUpCanvas->Hide();
  ToggleShowHideButtons(true);
}

// The two buttons are opposites: true offers the show button, false the hide button.
void LogDisplayManager::ToggleShowHideButtons(bool showButtonStatus) {
  if (showButton) showButton->SetActive(showButtonStatus);
  if (hideButton) hideButton->SetActive(!showButtonStatus);
}

void LogDisplayManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("maxElementCount", maxElementCount);
  v.Field("logElementPrefab", logElementPrefab);
  v.Field("elementsParent", elementsParent);
  v.Field("scrollViewVisibility", scrollViewVisibility);
  v.Field("popUpCanvas", popUpCanvas);
  v.Field("showButton", showButton);
  v.Field("hideButton", hideButton);
  v.Field("elementsParentRect", elementsParentRect);
  v.Field("errorToggle", errorToggle);
  v.Field("warningToggle", warningToggle);
  v.Field("logToggle", logToggle);
  v.Field("blockLog", blockLog);
  v.Field("blockWarning", blockWarning);
  v.Field("blockError", blockError);
}

std::string DescribeConsole() {
  LogDisplayManager* console = LogDisplayManager::instance.Get();
  // A development run that never loads the entry scene has no console to switch on.
  if (!console && engine::Application::isDevelopmentBuild())
    return "Debug console: none (it lives in the entry scene, which this run did not load).";
  if (!console || !console->gameObject()->activeInHierarchy()) return "Debug console: off.";
  std::string text = "Debug console: " + std::to_string(console->logStringElements().size()) + " lines";
  // The separator also records whether a count was written: it turns into a comma after the first
  // one, and only then is the bracket closed. Two labels give "3 lines (E: 1, W: 2).", none gives
  // "3 lines.".
  const char* sep = " (";
  std::vector<LogToggleController*> toggles;
  console->gameObject()->GetComponentsInChildren(toggles, true);
  for (auto* toggle : toggles) {
    if (!toggle->stackTxt) continue;
    text += sep + toggle->stackTxt->text;
    sep = ", ";
  }
  return text + (*sep == ',' ? ")." : ".");
}

}  // namespace game
