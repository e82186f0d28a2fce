#pragma once
// Touch scripts: recorded touches as text, one event a line (the format is in the project README).
//
//   # comment
//   at 1.0 down 0 540 960      finger 0 goes down at pixel (540, 960)
//   at 1.2 move 0 50% 60%      ... moves to half the screen width, 60 % of its height
//   at 1.5 up 0                ... and lifts where it is
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bad script; the text starts with "<source>:<line>: ".
class TouchScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A coordinate in pixels, or a fraction (0..1) of the screen's width or height.
struct ScriptCoordinate {
  float value = 0;
  bool fraction = false;
  [[nodiscard]] float Pixels(int screenExtent) const { return fraction ? value * float(screenExtent) : value; }
};

enum class TouchAction { Down, Move, Up };

struct TouchScriptEvent {
  double time = 0;  // seconds from the start of the replay
  TouchAction action = TouchAction::Down;
  int fingerId = 0;
  ScriptCoordinate x, y;
  bool hasPosition = false;  // an "up" may leave it out
  int line = 0;
};

struct TouchScript {
  std::string source;  // the file name, for messages
  std::vector<TouchScriptEvent> events;  // in time order
};

// The largest script LoadTouchScript reads (a few hundred thousand events).
inline constexpr size_t kMaxTouchScriptBytes = 16 * 1024 * 1024;

// Throws TouchScriptError naming the source and line of the first fault. Numbers are finite once
// stored: a time or coordinate too large for its type is refused.
[[nodiscard]] TouchScript ParseTouchScript(std::string_view text, const std::string& source);
// Reads a regular file of at most kMaxTouchScriptBytes; throws TouchScriptError otherwise (a FIFO or a
// device is refused at once, not waited on).
[[nodiscard]] TouchScript LoadTouchScript(const std::filesystem::path& file);

}  // namespace engine
