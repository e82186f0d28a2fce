#pragma once
// The header button of a collapsible panel: a tap flips the panel between its expanded and
// contracted heights (a 0.5 s height tween that a new tap reverses from where it stands) and
// swaps the header's arrow.
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace game {

class PanelExpander : public engine::Behaviour {
  ENGINE_OBJECT(PanelExpander, engine::Behaviour)
 public:
  static constexpr float kDuration = 0.5f;

  bool startExpanded = true;
  float expandedLength = 600.0f;
  float contractedLength = 100.0f;
  engine::Ref<engine::Sprite> downSprite;
  engine::Ref<engine::Sprite> upSprite;
  engine::Ref<engine::RectTransform> parent;  // the panel; its own parent rectangle when unset

  void SetExpanded(bool state);
  [[nodiscard]] bool expanded() const { return expanded_; }

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnTap();

  bool expanded_ = false;
  engine::Ref<engine::Image> image;
  engine::Tweener<float> tween;
};

}  // namespace game
