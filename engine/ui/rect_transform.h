#pragma once
// The transform of UI objects: anchors and pivot in the parent's rectangle, a size and an
// anchored position.
#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_OBJECT(RectTransform, Transform)
 public:
  RectTransform() = default;
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  void Reflect(Visitor& v) override;
};

}  // namespace engine
