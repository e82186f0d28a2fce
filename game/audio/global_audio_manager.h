#pragma once
// The game's sound: tagged global clips (taps, confirmations, toggles, the menu music), each on its
// own audio source of the manager's object, and one stored mute switch for all of it.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class GlobalAudioManager : public zelto::MonoSingleton<GlobalAudioManager> {
  ENGINE_OBJECT(GlobalAudioManager, zelto::MonoSingleton<GlobalAudioManager>)
 public:
  enum class ClipTag { None = 0, UI_Tap = 1, UI_Confirm = 2, UI_Toggle = 3, BGM_MainMenu = 100 };

  struct ClipConfig {
    ClipTag tag = ClipTag::None;
    engine::Ref<engine::AudioClip> clip;
    bool loop = false;
    bool ignorePause = false;  // keeps playing while the listener is paused
    float volume = 0.5f;
    float pitch = 1.0f;
    void Reflect(engine::Visitor& v);
  };

  static constexpr const char* MUTE_KEY = "zelto_audio_muted";

  ClipTag autoplayAtStart = ClipTag::None;
  std::vector<ClipConfig> clipConfigs;

  // From the beginning. None does nothing; a tag without a source warns and does nothing.
  void Play(ClipTag tag);
  void Stop(ClipTag tag);
  // Master volume 0 or 1; stores the flag.
  void SetMute(bool state);
  [[nodiscard]] bool IsMute() const;
  void SetPause(bool state);
  // Restarts the audio output with the configuration captured at creation (after an ad took it).
  void ResetAudioSettings();

  [[nodiscard]] engine::AudioSource* SourceFor(ClipTag tag) const;

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  std::map<ClipTag, engine::Ref<engine::AudioSource>> sourceDict;
  engine::AudioConfiguration audioConfiguration;
};

[[nodiscard]] const char* ClipTagName(GlobalAudioManager::ClipTag tag);

}  // namespace game

template <>
struct engine::EnumValues<game::GlobalAudioManager::ClipTag> {
  static std::span<const EnumValue> Get();
};
