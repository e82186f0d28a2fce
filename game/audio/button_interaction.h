#pragma once
// Press feedback of a UI button: a quick shrink on touch-down, a spring back, a vibration and a tap
// sound on release. The tweens run on unscaled time, so it works while the game is paused.
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/audio/global_audio_manager.h"
#include "partners/haptics/haptics.h"

namespace game {

class ButtonInteraction : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_OBJECT(ButtonInteraction, engine::Behaviour)
 public:
  bool affectsParent = false;  // animate the parent's rectangle instead of this one
  float pressedScale = 0.95f;
  partners::HapticPreset haptic = partners::HapticPreset::MediumImpact;
  GlobalAudioManager::ClipTag sound = GlobalAudioManager::ClipTag::UI_Tap;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void Reflect(engine::Visitor& v) override;

 private:
  void KillTweens();
  [[nodiscard]] bool Interactable() const { return button && button->IsInteractable(); }

  engine::Ref<engine::Selectable> button;
  engine::Ref<engine::RectTransform> target;
  engine::TweenHandle downTween;
  engine::TweenHandle upTween;
};

}  // namespace game
