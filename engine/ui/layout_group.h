#pragma once
// Layout groups place their active children in a row or a column inside their rectangle.
//
// Children keep their sizes; the group anchors each at its own top-left corner and sets its
// anchored position. The row (or column) starts after the padding and is spaced by `spacing`;
// childAlignment places it in the free space: the horizontal part along a row's length or a
// column's width, the vertical part along a column's height or a row's height. Inactive children
// take no space. Groups are laid out in the canvas update (Canvas::ForceUpdateCanvases), which the
// engine runs every frame before touches are processed and before drawing.
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  void Reflect(Visitor& v);
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

template <>
struct EnumNames<TextAnchor> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return names;
  }
};

class LayoutGroup : public Behaviour {
  ENGINE_OBJECT(LayoutGroup, Behaviour)
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void Rebuild() = 0;
  // Rebuilds every enabled group.
  static void RebuildAll();

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 protected:
  LayoutGroup() = default;
  // Appends the children whose objects are active, in order.
  void ActiveChildren(std::vector<RectTransform*>& out) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  float spacing = 0.0f;
  void Rebuild() override;
  void Reflect(Visitor& v) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
