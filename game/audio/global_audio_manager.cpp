/*
 * Builds an audio source for each clip entry with a real tag in Awake and keeps it in a map by
 * tag, which Play and Stop then search. Start plays the autoplay tag, so it relies on that map
 * being filled. Mute and pause act on the shared audio listener instead of on single sources, and
 * the mute flag goes through player prefs so that Awake can restore it.
 */
#include "game/audio/global_audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflect.h"

namespace game {

using ClipTag = GlobalAudioManager::ClipTag;

namespace {
// Must be kept in step with ClipTag by hand: both ClipTagName and the engine's enum lookup at the
// end read this table.
std::span<const engine::EnumValue> TagValues() {
  static constexpr engine::EnumValue values[] = {
      {0, "None"}, {1, "UI_Tap"}, {2, "UI_Confirm"}, {3, "UI_Toggle"}, {100, "BGM_MainMenu"}};
  return values;
}
}  // namespace

// Searches by number, so 100 gives "BGM_MainMenu" and a value absent from the table gives
// "unknown".
const char* ClipTagName(ClipTag tag) {
  for (const engine::EnumValue& v : TagValues())
    if (v.value == int64_t(tag)) return v.name;
  return "unknown";
}

void GlobalAudioManager::ClipConfig::Reflect(engine::Visitor& v) {
  v.Field("tag", tag);
  v.Field("clip", clip);
  v.Field("loop", loop);
  v.Field("ignorePause", ignorePause);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
}

void GlobalAudioManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("autoplayAtStart", autoplayAtStart);
  v.Field("clipConfigs", clipConfigs);
}

void GlobalAudioManager::Awake() {
  MonoSingleton::Awake();
  // A stray instance stops here, so it adds no sources and leaves the listener's volume alone.
  if (IsStray()) return;
  for (const ClipConfig& config : clipConfigs) {
    if (config.tag == ClipTag::None) {
      engine::Debug::LogError("None can't be used as a source tag!");
      continue;
    }
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = config.clip;
    source->volume = config.volume;
    source->pitch = config.pitch;
    source->loop = config.loop;
    source->ignoreListenerPause = config.ignorePause;
    sourceDict[config.tag] = source;  // a later entry of a tag replaces the earlier one
  }
  audioConfiguration = engine::AudioSettings::GetConfiguration();
  // With nothing stored the game starts unmuted. SetMute also writes the flag back, so the key
  // exists from then on.
  SetMute(engine::PlayerPrefs::GetInt(MUTE_KEY, 0) == 1);
}

void GlobalAudioManager::Start() { Play(autoplayAtStart); }

engine::AudioSource* GlobalAudioManager::SourceFor(ClipTag tag) const {
  // An unconfigured tag and an entry whose reference is empty both give null, so callers need just
  // one check.
  auto it = sourceDict.find(tag);
  return it == sourceDict.end() ? nullptr : it->second.Get();
}

void GlobalAudioManager::Play(ClipTag tag) {
  if (tag == ClipTag::None) return;
  if (engine::AudioSource* source = SourceFor(tag)) source->Play();
  else engine::Debug::LogWarning(std::string("GlobalAudioManager: no audio source for ") + ClipTagName(tag) + "; nothing played");
}

void GlobalAudioManager::Stop(ClipTag tag) {
  if (tag == ClipTag::None) return;
  if (engine::AudioSource* source = SourceFor(tag)) source->Stop();
  else engine::Debug::LogWarning(std::string("GlobalAudioManager: no audio source for ") + ClipTagName(tag) + "; nothing stopped");
}

void GlobalAudioManager::SetMute(bool state) {
  engine::AudioListener::SetVolume(state ? 0.0f : 1.0f);
  engine::PlayerPrefs::SetInt(MUTE_KEY, state ? 1 : 0);
}

// Reads the live listener volume, not the stored flag; the small margin avoids comparing a float
// with exactly 0.
bool GlobalAudioManager::IsMute() const { return engine::AudioListener::volume() < 0.01f; }

void GlobalAudioManager::SetPause(bool state) { engine::AudioListener::SetPause(state); }

void GlobalAudioManager::ResetAudioSettings() { engine::AudioSettings::Reset(audioConfiguration); }

}  // namespace game

std::span<const engine::EnumValue> engine::EnumValues<game::GlobalAudioManager::ClipTag>::Get() {
  return game::TagValues();
}
