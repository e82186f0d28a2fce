#pragma once
// Drives the UI as a player would, for tests: finds widgets by path, taps them through the event
// system, and reads what they show. (The zelto program taps through touch scripts instead.)
//
// A path is a root object's name followed by child names: "Canvas/Panel/Button" (the first root
// of that name in the loaded scenes, inactive objects included). Taps go through the current
// event system at once (pointer-down, pointer-up, click) with a negative pointer id, without
// touching Input's touches.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct UiResult {
  bool ok = false;
  std::string reason;  // why not, naming the objects involved
  std::string target;  // the path of the object that took the tap
  explicit operator bool() const { return ok; }
};

class UiDriver {
 public:
  UiDriver() = delete;

  static constexpr int kPointerId = -1;

  // The object at `path`, or null.
  [[nodiscard]] static GameObject* Find(std::string_view path);
  // "Root/Child/..." of an object.
  [[nodiscard]] static std::string PathOf(const GameObject* object);

  // Taps the centre of the widget at `path`. Refuses, with the reason, when it is missing, hidden
  // (inactive, alpha 0 in a canvas group above it, a disabled canvas above it), off the screen,
  // clipped away at its centre by a rectangle clip, not interactable, covered by a touch target that is neither part of it nor one it is part of,
  // or when nothing there handles a tap.
  [[nodiscard]] static UiResult Click(std::string_view path);
  // Taps a screen point (pixels); fails when no event system is there or nothing takes the touch.
  [[nodiscard]] static UiResult Tap(const Vector2& screenPoint);

  // Whether the widget could be seen: present, active, every canvas above it enabled and no
  // canvas group above it at alpha 0. The reason says why not.
  [[nodiscard]] static UiResult Visibility(std::string_view path);
  [[nodiscard]] static bool IsVisible(std::string_view path) { return Visibility(path).ok; }

  // Readers; each throws std::runtime_error, with the reason, when the path or the component is missing.
  [[nodiscard]] static std::string TextOf(std::string_view path);
  [[nodiscard]] static Color ColorOf(std::string_view path);
  // The canvas groups' combined alpha times the widget's own colour alpha (1 without a graphic).
  [[nodiscard]] static float AlphaOf(std::string_view path);
  // The bounding box of the widget in screen pixels.
  [[nodiscard]] static Rect ScreenRectOf(std::string_view path);
};

}  // namespace engine
