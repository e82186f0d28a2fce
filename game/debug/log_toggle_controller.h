#pragma once
// A console filter toggle's label: a severity letter and how many messages of that severity
// arrived ("99+" from 100 on); errors count exceptions too. Clear sets it back to "0".
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace game {

class LogToggleController : public engine::Behaviour {
  ENGINE_OBJECT(LogToggleController, engine::Behaviour)
 public:
  engine::LogType buttonLogType = engine::LogType::Log;
  engine::Ref<engine::Text> stackTxt;

  [[nodiscard]] int stackCount() const { return stackCount_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  void OnClearButtonClicked();

  int stackCount_ = 0;
  std::string capitalLetter;
  int logHandler_ = 0;
};

}  // namespace game
