/*
 * Looks up the button and the rectangle to animate once, in Awake, then answers pointer events by
 * starting a scale tween, with vibration and sound on release. Both handlers do nothing when there
 * is no selectable or it isn't interactable.
 */
#include "game/audio/button_interaction.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "game/audio/haptic_manager.h"

namespace game {

void ButtonInteraction::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("affectsParent", affectsParent);
  v.Field("pressedScale", pressedScale);
  v.Field("haptic", haptic);
  v.Field("sound", sound);
}

void ButtonInteraction::Awake() {
  button = GetComponent<engine::Selectable>();
  engine::Transform* own = transform();
  // With affectsParent set but no parent, the object's own transform is used. If the cast below
  // fails, target stays empty and just the tweens are skipped.
  engine::Transform* rect = affectsParent && own->parent() ? own->parent() : own;
  target = dynamic_cast<engine::RectTransform*>(rect);
}

void ButtonInteraction::KillTweens() {
  downTween.Kill();
  upTween.Kill();
}

void ButtonInteraction::OnDestroy() { KillTweens(); }

void ButtonInteraction::OnPointerDown(const engine::PointerEventData&) {
  if (!Interactable()) return;
  // Stops a release tween that is still running, so the two never pull at the same scale.
  KillTweens();
  if (target) downTween = engine::Tween::Scale(target.Get(), pressedScale, 0.1f).SetUpdate(true);
}

void ButtonInteraction::OnPointerUp(const engine::PointerEventData&) {
  if (!Interactable()) return;
  KillTweens();
  if (target) upTween = engine::Tween::Scale(target.Get(), 1.0f, 0.1f).SetUpdate(true);
  HapticManager::Trigger(haptic);
  if (GlobalAudioManager* audio = GlobalAudioManager::instance.Get()) audio->Play(sound);
}

}  // namespace game
