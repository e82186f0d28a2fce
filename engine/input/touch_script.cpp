/*
 * Turns touch script text into a time-ordered list of events, stopping with an exception at the
 * first fault. LoadTouchScript reads the file and hands the text to ParseTouchScript, which cuts
 * it into lines and words and converts each word through a LineParser that knows the place to name
 * in messages. Two pieces of state carry over from line to line: the time of the last event and
 * the fingers now down. They ensure that a move or up follows a down of the same finger, though a
 * finger may still be down when the script ends.
 */
#include "engine/input/touch_script.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/atomic_file.h"
#include "engine/core/excerpt.h"

namespace engine {
namespace {

// The views point into the caller's text, so they last only as long as it does. Trailing blanks
// leave j equal to i, and the check before push_back then keeps an empty word out.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be consumed, so "1.5x" is refused. from_chars also accepts "inf" and "nan",
// which is why the finite check is needed.
bool ParseDouble(std::string_view s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// "1.5" stops at the dot and is refused, as is a number too large for int.
bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

struct LineParser {
  const std::string& source;
  int line;

  [[noreturn]] void Fail(const std::string& what) const {
    throw TouchScriptError(source + ":" + std::to_string(line) + ": " + what);
  }

  // "50%" is stored as 0.5 with fraction set, "540" as 540 pixels. Pixels have no upper limit here
  // because the screen size is not known while parsing.
  ScriptCoordinate Coordinate(std::string_view word, const char* axis) const {
    ScriptCoordinate c;
    std::string_view number = word;
    if (!number.empty() && number.back() == '%') {
      c.fraction = true;
      number.remove_suffix(1);
    }
    double v = 0;
    if (!ParseDouble(number, v))
      Fail(std::string(axis) + " '" + Excerpt(word) + "' is not a number of pixels or a percentage like 50%");
    if (v < 0) Fail(std::string(axis) + " " + Excerpt(word) + " is off the screen (below 0)");
    if (c.fraction && v > 100) Fail(std::string(axis) + " " + Excerpt(word) + " is off the screen (above 100%)");
    c.value = float(c.fraction ? v / 100.0 : v);
    // A number such as 1e39 fits a double but not a float, so finiteness is checked again after
    // the narrowing.
    if (!std::isfinite(c.value)) Fail(std::string(axis) + " " + Excerpt(word) + " is too large for a pixel position");
    return c;
  }
};

}  // namespace

TouchScript ParseTouchScript(std::string_view text, const std::string& source) {
  TouchScript script;
  script.source = source;
  std::map<int, int> down;  // finger -> line of its down
  double lastTime = 0;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // After the last line pos becomes size + 1, which ends the loop; a text ending in a newline
    // gives one more, empty line that is skipped.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // Words does not split at '\r', so with CRLF line ends "up 0" would otherwise yield the finger
    // "0\r" and fail.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = Words(line);
    if (w.empty()) continue;
    const LineParser p{source, lineNo};
    if (w[0] != "at") p.Fail("expected 'at <seconds> down|move|up <finger> <x> <y>', got '" + Excerpt(w[0]) + "'");
    if (w.size() < 4) p.Fail("incomplete event: expected 'at <seconds> down|move|up <finger> <x> <y>'");

    TouchScriptEvent e;
    e.line = lineNo;
    if (!ParseDouble(w[1], e.time) || e.time < 0) p.Fail("time '" + Excerpt(w[1]) + "' is not a number of seconds >= 0");
    // Equal times pass, so several fingers can act at the same moment.
    if (e.time < lastTime)
      p.Fail("time " + Excerpt(w[1]) + " is earlier than the event before it; events go in time order");
    lastTime = e.time;

    if (w[2] == "down") e.action = TouchAction::Down;
    else if (w[2] == "move") e.action = TouchAction::Move;
    else if (w[2] == "up") e.action = TouchAction::Up;
    else p.Fail("unknown action '" + Excerpt(w[2]) + "' (expected down, move or up)");

    if (!ParseInt(w[3], e.fingerId) || e.fingerId < 0)
      p.Fail("finger '" + Excerpt(w[3]) + "' is not a whole number >= 0");

    // Four words precede the coordinates: "at 1.5 up 0" gives 0 here. An up takes none or both; a
    // single coordinate is refused for every action.
    const size_t coords = w.size() - 4;
    const bool optional = e.action == TouchAction::Up;
    if (coords == 2) {
      e.x = p.Coordinate(w[4], "x");
      e.y = p.Coordinate(w[5], "y");
      e.hasPosition = true;
    } else if (coords > 2) {
      p.Fail("unexpected '" + Excerpt(w[6]) + "' after the event");
    } else if (!(optional && coords == 0)) {
      p.Fail(std::string(w[2]) + " needs both coordinates: <x> <y>");
    }

    // One lookup serves both branches. Erasing on up lets the same finger go down again later.
    auto it = down.find(e.fingerId);
    const std::string finger = "finger " + std::to_string(e.fingerId);
    if (e.action == TouchAction::Down) {
      if (it != down.end()) p.Fail(finger + " is already down (since line " + std::to_string(it->second) + ")");
      down[e.fingerId] = lineNo;
    } else {
      if (it == down.end()) p.Fail(finger + " is not down (no 'down' for it before this line)");
      if (e.action == TouchAction::Up) down.erase(it);
    }
    script.events.push_back(e);
  }
  return script;
}

TouchScript LoadTouchScript(const std::filesystem::path& file) {
  // Read as the data files are: a FIFO or device in the file's place is refused, never waited on.
  std::string text;
  if (FileResult read = ReadFile(file, text, kMaxTouchScriptBytes); !read)
    throw TouchScriptError("touch script: " + read.error);
  return ParseTouchScript(text, file.string());
}

}  // namespace engine
