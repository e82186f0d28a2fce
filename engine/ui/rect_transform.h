#pragma once
// The transform of UI objects: a rectangle placed in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (min = bottom-left corner, max = top-right).
// The rectangle's size is the anchors' span plus sizeDelta; the pivot is the point of the
// rectangle (fractions of it) that sits at the anchor reference point (the anchors' corners
// interpolated at the pivot's fractions) plus anchoredPosition. A parent without a rectangle (a
// plain Transform) counts as an empty one at its origin, so there the anchored position is the
// local position and the size is sizeDelta.
//
// The local position stays the truth, as for any Transform: moving the object through the
// Transform's setters changes its anchored position, and re-parenting keeps the local (or world)
// position. Changing a rectangle (anchors, pivot, size) keeps its children's anchored positions,
// so children anchored to an edge follow that edge.
//
// A new RectTransform that nothing has moved sits on its anchors (anchored position 0).
//
// Content: "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"; the anchored
// position, when given, wins over the local position's x and y.
#include <array>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_OBJECT(RectTransform, Transform)
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;

  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& anchor);
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& anchor);
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& pivot);
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& size);
  [[nodiscard]] Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);

  // The rectangle in the object's own space, relative to its pivot.
  [[nodiscard]] Rect rect() const;
  // Makes the rectangle `size` long along `axis`, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right. On a screen-space
  // canvas, world space is screen pixels.
  [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

  void Reflect(Visitor& v) override;

 private:
  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
  // Brings the anchored position up to date with a local position or parent changed from outside.
  void Sync() const;
  void Pull() const;
  // Places the object where its anchored position says.
  void Push();
  void Record() const;
  // Changes this rectangle while its descendants keep their anchored positions.
  template <class F>
  void ChangeRect(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  mutable Vector3 syncedLocal_;
  mutable const Transform* syncedParent_ = nullptr;
  mutable bool synced_ = false;
};

}  // namespace engine
