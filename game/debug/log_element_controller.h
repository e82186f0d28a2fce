#pragma once
// One console line: the message (cut to maxCharCount characters, "..." appended), coloured by
// severity, and its repeat counter ("99+" from 100 on). It follows the console's filter toggles.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace game {

class LogElementController : public engine::Behaviour {
  ENGINE_OBJECT(LogElementController, engine::Behaviour)
 public:
  static constexpr const char* suffix = "...";

  engine::Ref<engine::Text> logText;
  engine::Ref<engine::Text> stackText;
  engine::Color errorTextColor{1, 0.3f, 0.3f, 1};
  int maxCharCount = 120;

  [[nodiscard]] engine::LogType logType() const { return logType_; }
  [[nodiscard]] int stackCount() const { return stackCount_; }
  [[nodiscard]] const std::string& fullLog() const { return fullLog_; }

  void Initialize(const std::string& logString, engine::LogType logType);
  void SetLogText(const std::string& logString, engine::LogType logType);
  void IncrementStackCount();
  void ShowFullLogButtonClicked();
  void DestroySelf();

  void Reflect(engine::Visitor& v) override;

 private:
  void OnLogTypeButtonsClicked(engine::LogType type);
  [[nodiscard]] engine::Color GetTextColorByTpe(engine::LogType logType) const;

  engine::LogType logType_ = engine::LogType::Log;
  int stackCount_ = 0;
  std::string fullLog_;
};

// "99+" at 100 or more, else the count in decimal.
std::string CounterText(int count);

// The first `maxChars` UTF-8 characters of `text`, never splitting one.
std::string_view Utf8Prefix(std::string_view text, size_t maxChars);
size_t Utf8Length(std::string_view text);

}  // namespace game
