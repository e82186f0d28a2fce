#pragma once
// The facade's economy front: currency earned or spent, handed to
// Korval::ActionsAnalyticsGameEconomyChanged as (":<operation>", amount, type, where).
#include <string>

namespace korval {

class GameEconomyEventsClass {
 public:
  explicit GameEconomyEventsClass(std::string debugName) : _debugName(std::move(debugName)) {}

  void Earned_Soft_Currency(int amount, const std::string& type, const std::string& where);
  void Spent_Soft_Currency(int amount, const std::string& type, const std::string& where);
  void Earned_Hard_Currency(int amount, const std::string& type, const std::string& where);
  void Spent_Hard_Currency(int amount, const std::string& type, const std::string& where);

 private:
  void Report(const std::string& operation, int amount, const std::string& type, const std::string& where);
  std::string _debugName;
};

}  // namespace korval
