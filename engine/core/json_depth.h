#pragma once
// The nesting limit of every JSON file read from the data folder or the content folder. Reading,
// copying and writing a JSON value recurse once per level, and so does building a scene's
// "children"; a file nested deeper than this is refused before it is parsed, so no file can
// overflow the stack.
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 100;

// Empty when `text` nests arrays and objects at most `maxDepth` deep; else what is wrong and
// where ("nested deeper than 100 levels at byte 1234"). Brackets inside strings do not count.
[[nodiscard]] std::string JsonDepthProblem(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
