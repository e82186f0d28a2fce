/*
 * Ties two toggles to the sound and haptics settings while the popup is open. Show fills in the
 * toggles, subscribes to them and stops time; Hide unsubscribes and lets time run. The two
 * connections carry the subscriptions between those calls, and both go through RemoveListeners.
 */
#include "game/ui/map_selection/settings_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "game/audio/global_audio_manager.h"
#include "game/audio/haptic_manager.h"

namespace game {

void SettingsPopup::Show() {
  Super::Show();
  // A second Show without a Hide between must not listen twice.
  RemoveListeners();
  GlobalAudioManager* audio = GlobalAudioManager::instance.Get();
  // Filled in silently and before subscribing, so showing a state never writes it back. The
  // manager stores mute and the switch means sound on, hence the negation; with no audio manager
  // the switch reads on.
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(!(audio && audio->IsMute()));
  if (hapticToggle) hapticToggle->SetIsOnWithoutNotify(HapticManager::GetHapticState());
  if (soundToggle) soundListener = soundToggle->onValueChanged.Subscribe(this, &SettingsPopup::OnSoundToggled);
  if (hapticToggle) hapticListener = hapticToggle->onValueChanged.Subscribe(this, &SettingsPopup::OnHapticToggled);
  engine::Time::SetTimeScale(0);
}

void SettingsPopup::Hide() {
  Super::Hide();
  RemoveListeners();
  engine::Time::SetTimeScale(1);
}

void SettingsPopup::RemoveListeners() {
  if (soundToggle && soundListener) soundToggle->onValueChanged.Unsubscribe(soundListener);
  if (hapticToggle && hapticListener) hapticToggle->onValueChanged.Unsubscribe(hapticListener);
  // Emptied so that a repeated call, such as hiding an already hidden popup, finds nothing to
  // unsubscribe.
  soundListener = {};
  hapticListener = {};
}

void SettingsPopup::OnSoundToggled(bool isOn) {
  if (GlobalAudioManager* audio = GlobalAudioManager::instance.Get())
    audio->SetMute(!isOn);
  else
    engine::Debug::LogError("SettingsPopup: sound switched but the scene has no GlobalAudioManager");
}

void SettingsPopup::OnHapticToggled(bool isOn) { HapticManager::SetHapticState(isOn); }

void SettingsPopup::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("soundToggle", soundToggle);
  v.Field("hapticToggle", hapticToggle);
}
}  // namespace game
