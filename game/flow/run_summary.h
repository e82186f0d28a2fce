#pragma once
#include <string>

namespace game {
// The game's part of the run summary: one or more sentences on the state reached.
std::string DescribeRun();
}  // namespace game
