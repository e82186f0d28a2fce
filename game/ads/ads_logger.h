#pragma once
#include <string_view>

namespace game::AdsIntegration {
// "AdsIntegration | <msg>" to the engine log as information.
class AdsLogger {
 public:
  static void Log(std::string_view msg);
};
}  // namespace game::AdsIntegration
