/*
 * Turns a tap or an outside SetExpanded call into a new state, arrow sprite and height tween.
 */
#include "game/ui/views/panel_expander.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

void PanelExpander::Awake() {
  if (!parent && transform()->parent()) parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
  image = GetComponent<engine::Image>();
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe(this, &PanelExpander::OnTap);
  // Comes last because it needs the image and parent found above.
  SetExpanded(startExpanded);
}

void PanelExpander::OnTap() { SetExpanded(!expanded_); }

void PanelExpander::SetExpanded(bool state) {
  expanded_ = state;
  if (image) image->sprite = state ? upSprite : downSprite;
  // The old tween must stop first, or two would write the height at once.
  if (tween.IsActive()) tween.Kill();
  // Without a panel the state and arrow have still changed; only the height is left alone.
  if (!parent) return;
  engine::Ref<engine::RectTransform> panel = parent;
  // Starts from the current height: with lengths 600 and 100, a tap at 350 while closing runs from
  // 350 back to 600 in the full 0.5 s.
  tween = engine::Tween::Value(panel->rect().height, state ? expandedLength : contractedLength, kDuration,
                               [panel](float height) {
                                 if (panel) panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
                               });
  tween.SetTarget(panel.Get());
}

void PanelExpander::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("startExpanded", startExpanded);
  v.Field("expandedLength", expandedLength);
  v.Field("contractedLength", contractedLength);
  v.Field("downSprite", downSprite);
  v.Field("upSprite", upSprite);
  v.Field("parent", parent);
}

}  // namespace game
