/*
 * Turns four currency calls into one analytics dispatch. Each public method only adds its own
 * operation name, and Report does the work between a start and an end log line. Nothing is checked
 * or stored here, so the handlers get the arguments as the game gave them.
 */
#include "sdk/core/fronts/game_economy_events_class.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"

namespace korval {

void GameEconomyEventsClass::Earned_Soft_Currency(int amount, const std::string& type, const std::string& where) {
  Report("Earned_Soft_Currency", amount, type, where);
}
void GameEconomyEventsClass::Spent_Soft_Currency(int amount, const std::string& type, const std::string& where) {
  Report("Spent_Soft_Currency", amount, type, where);
}
void GameEconomyEventsClass::Earned_Hard_Currency(int amount, const std::string& type, const std::string& where) {
  Report("Earned_Hard_Currency", amount, type, where);
}
void GameEconomyEventsClass::Spent_Hard_Currency(int amount, const std::string& type, const std::string& where) {
  Report("Spent_Hard_Currency", amount, type, where);
}

// The amount keeps the sign it came with, so the operation name alone tells earning from spending.
// For example, Spent_Soft_Currency(50, "coins", "shop") invokes the list with
// (":Spent_Soft_Currency", 50, "coins", "shop"); the log line leaves out the colon.
void GameEconomyEventsClass::Report(const std::string& operation, int amount, const std::string& type,
                                    const std::string& where) {
  if (engine::Application::isEditor()) return;
  engine::Debug::Log(_debugName + ".ANALYTICS_" + operation + " start where: " + where);
  Korval::ActionsAnalyticsGameEconomyChanged.Invoke(":" + operation, amount, type, where);
  engine::Debug::Log(_debugName + ".ANALYTICS_" + operation + " end");
}

}  // namespace korval
