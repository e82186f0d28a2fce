#pragma once
// Pictures of the game. Drawing costs nothing until a picture is asked for: the frame loop's
// drawing step then draws every camera and the UI on top and hands the picture over. Drawing needs
// a GL context (OpenGL ES 3 through EGL's surfaceless platform); nothing else in the engine does.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class RenderTexture;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
  // The pixel at (x, y) from the top-left corner; clear outside the picture.
  [[nodiscard]] Color32 At(int x, int y) const;
  // Writes a PNG file; false with the reason on failure.
  [[nodiscard]] bool WritePng(const std::string& path, std::string& error) const;
};

class Graphics {
 public:
  Graphics() = delete;
  // Makes the GL context and joins the frame loop; false with the reason when there is no context.
  [[nodiscard]] static bool Attach(std::string& error);
  // The next frame's drawing step draws and calls `taken` with its picture.
  static void RequestPicture(std::function<void(const Picture&)> taken);
  // Draws the current state now, outside the frame loop (tests, tools); false with the reason.
  [[nodiscard]] static bool DrawNow(Picture& out, std::string& error);
  // One pixel of a render target as drawn last, (0, 0) at the bottom left (HDR values kept).
  [[nodiscard]] static Color ReadPixel(RenderTexture& target, int x, int y);
  // Frames drawn since start-up (an engine reset counts anew).
  [[nodiscard]] static uint64_t framesDrawn();
};

}  // namespace engine
