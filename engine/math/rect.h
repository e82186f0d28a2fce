#pragma once
// Axis-aligned 2D rectangle from (x, y) with width and height (y up, as in
// the rest of the maths; the layout code decides what y means on screen).
// xMax = x + width etc.; a negative width or height makes an "inverted" rect,
// which Contains / Overlaps treat as empty unless allowInverse is true.
// == is exact.

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;

  // The rect with those edges.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return Vector2(x, y); }
  constexpr Vector2 size() const { return Vector2(width, height); }
  constexpr Vector2 center() const { return Vector2(x + width / 2.0f, y + height / 2.0f); }
  constexpr Vector2 min() const { return Vector2(xMin(), yMin()); }
  constexpr Vector2 max() const { return Vector2(xMax(), yMax()); }

  // Setters of the edges keep the opposite edge where it was.
  void SetXMin(float v) { const float oldMax = xMax(); x = v; width = oldMax - x; }
  void SetYMin(float v) { const float oldMax = yMax(); y = v; height = oldMax - y; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  void SetMin(const Vector2& v) { SetXMin(v.x); SetYMin(v.y); }
  void SetMax(const Vector2& v) { SetXMax(v.x); SetYMax(v.y); }
  // Setters of the position and centre keep the size.
  void SetPosition(const Vector2& v) { x = v.x; y = v.y; }
  void SetCenter(const Vector2& v) { x = v.x - width / 2.0f; y = v.y - height / 2.0f; }
  void SetSize(const Vector2& v) { width = v.x; height = v.y; }
  void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX; y = newY; width = newWidth; height = newHeight;
  }

  // Min edges inclusive, max edges exclusive. With allowInverse, a negative
  // width or height is taken as the same rect the other way round.
  bool Contains(const Vector2& point, bool allowInverse = false) const {
    float x0 = xMin(), x1 = xMax(), y0 = yMin(), y1 = yMax();
    if (allowInverse) {
      if (x1 < x0) { const float t = x0; x0 = x1; x1 = t; }
      if (y1 < y0) { const float t = y0; y0 = y1; y1 = t; }
    }
    return point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1;
  }
  // Whether the interiors intersect (touching edges do not overlap).
  bool Overlaps(const Rect& other, bool allowInverse = false) const {
    Rect a = *this, b = other;
    if (allowInverse) {
      a = a.Normalized();
      b = b.Normalized();
    }
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
  }
  // The same rect with non-negative width and height.
  constexpr Rect Normalized() const {
    Rect r = *this;
    if (r.width < 0.0f) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0.0f) { r.y += r.height; r.height = -r.height; }
    return r;
  }

  // Point at normalised coordinates (0,0 = min, 1,1 = max; clamped), and back.
  static Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized) {
    return Vector2(Mathf::Lerp(r.xMin(), r.xMax(), normalized.x), Mathf::Lerp(r.yMin(), r.yMax(), normalized.y));
  }
  static Vector2 PointToNormalized(const Rect& r, const Vector2& point) {
    return Vector2(Mathf::InverseLerp(r.xMin(), r.xMax(), point.x), Mathf::InverseLerp(r.yMin(), r.yMax(), point.y));
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
