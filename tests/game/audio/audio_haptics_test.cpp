/*
 * Checks the game's sound and vibration layer: the clip table that becomes audio sources, the
 * stored mute and vibration settings, the limit on vibrations and the feedback of a pressed
 * button. GlobalAudioManager is filled from content fields before it wakes, as a scene would do
 * it. Results are read from what the audio output and the haptics library recorded. Frames matter
 * throughout, since a vibration kind plays once per frame and the first trigger of a run stays
 * silent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_settings.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/audio/button_interaction.h"
#include "game/audio/global_audio_manager.h"
#include "game/audio/haptic_manager.h"
#include "game/flow/game_flow_test.h"
#include "partners/haptics/haptics.h"
#include "support/ui_builders.h"

using namespace engine;
using game::GlobalAudioManager;
using game::HapticManager;
using partners::HapticPreset;
using partners::Haptics;
using Tag = GlobalAudioManager::ClipTag;

namespace {

class AudioAndHaptics : public testsupport::GameTest, public testsupport::UiBuilders {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The clip table names project assets, so the project's content has to be in place before a
    // manager reads it.
    UseProjectContent();
  }
  // A manager read from content fields, as a scene would give it.
  GlobalAudioManager* MakeManager(const char* fields) {
    GameObject* go = GameObject::Create("Audio");
    // The manager stays inactive until its fields are read, since it builds its sources from the
    // table when it wakes.
    go->SetActive(false);
    auto* manager = go->AddComponent<GlobalAudioManager>();
    Content::ReadFields(*manager, nlohmann::json::parse(fields), "test");
    go->SetActive(true);
    return manager;
  }
  // Three entries give two sources, because the tag None is refused. The refused entry uses the
  // ui_toggle clip, but sources are found by tag, so UI_Toggle still has none.
  static constexpr const char* kTable = R"({
    "autoplayAtStart": "BGM_MainMenu",
    "clipConfigs": [
      {"tag": "UI_Tap", "clip": {"asset": "audio/ui_tap"}},
      {"tag": "None", "clip": {"asset": "audio/ui_toggle"}},
      {"tag": "BGM_MainMenu", "clip": {"asset": "audio/bgm_main_menu"}, "loop": true, "volume": 0.3}
    ]})";
  static int Presets() { return Haptics::Count(Haptics::Kind::Preset); }
};

TEST_F(AudioAndHaptics, TheClipTableBuildsSourcesAndTheMusicStartsLooping) {
  GlobalAudioManager* audio = MakeManager(kTable);
  EXPECT_TRUE(log.Contains("None can't be used as a source tag!"));
  std::vector<AudioSource*> sources;
  audio->gameObject()->GetComponents(sources);
  EXPECT_EQ(sources.size(), 2u);
  EXPECT_EQ(audio->SourceFor(Tag::UI_Toggle), nullptr);
  Step(2);
  AudioSource* music = audio->SourceFor(Tag::BGM_MainMenu);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  StepSeconds(3);  // past the clip's two seconds
  EXPECT_TRUE(music->isPlaying());

  audio->Play(Tag::UI_Toggle);  // no source: a warning, nothing else
  EXPECT_TRUE(log.Contains("no audio source for UI_Toggle"));
  audio->Play(Tag::UI_Tap);
  EXPECT_TRUE(audio->SourceFor(Tag::UI_Tap)->isPlaying());
  // The two plays are the music and the tap. Neither the tag without a source nor the looping of
  // the music adds another.
  EXPECT_EQ(AudioOutput::plays().size(), 2u);
  audio->Stop(Tag::BGM_MainMenu);
  EXPECT_FALSE(music->isPlaying());
  // The music started first, so it is record 0, and its stop is noted in the current frame.
  EXPECT_EQ(AudioOutput::plays()[0].stopFrame, Time::frameCount());
}

TEST_F(AudioAndHaptics, NoStoredKeysMeanSoundAndVibrationOnAndTheMuteFlagCarriesToTheNextRun) {
  GlobalAudioManager* audio = MakeManager(kTable);
  EXPECT_FALSE(audio->IsMute());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("zelto_audio_muted", -1), 0);  // written back at creation
  EXPECT_TRUE(HapticManager::GetHapticState());

  audio->SetMute(true);
  EXPECT_EQ(PlayerPrefs::GetInt("zelto_audio_muted"), 1);
  // The next run starts with the output at full volume and the stored flag.
  Object::DestroyImmediate(audio->gameObject());
  // The volume is raised by hand because muting left it at 0. Without this the check for 0 below
  // would pass even if the new manager ignored the stored flag.
  AudioListener::SetVolume(1);
  GlobalAudioManager* next = MakeManager(kTable);
  EXPECT_TRUE(next->IsMute());
  EXPECT_EQ(AudioListener::volume(), 0.0f);

  // An ad's audio reset keeps the mute.
  next->ResetAudioSettings();
  EXPECT_TRUE(next->IsMute());
  // The count shows that a reset really took place, so the mute was kept through it.
  EXPECT_EQ(AudioSettings::resetCount(), 1);
}

TEST_F(AudioAndHaptics, VibrationsAreOnePerKindAndFrameAlwaysTheWarningPresetAndNoneOnTheFirstCall) {
  Step();
  HapticManager::Trigger(HapticPreset::LightImpact);  // the first call of the run
  EXPECT_EQ(Presets(), 0);
  Step();
  HapticManager::Trigger(HapticPreset::LightImpact);
  // The second trigger of the same kind in one frame is dropped, so the count stays at 1. A
  // different kind in that frame has its own limit and brings it to 2.
  HapticManager::Trigger(HapticPreset::LightImpact);
  EXPECT_EQ(Presets(), 1);
  HapticManager::Trigger(HapticPreset::MediumImpact);
  EXPECT_EQ(Presets(), 2);
  // Light and medium impacts were asked for, yet each record holds Warning: the requested preset
  // only selects which per-frame limit applies.
  for (const Haptics::Record& r : Haptics::records()) EXPECT_EQ(r.preset, HapticPreset::Warning);

  // Switched off, a trigger leaves its kind's frame alone: switched on again in the same frame, it plays.
  Step();
  HapticManager::SetHapticState(false);
  EXPECT_EQ(PlayerPrefs::GetInt("zelto_haptics_enabled"), 0);
  HapticManager::Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(Presets(), 2);
  HapticManager::SetHapticState(true);
  HapticManager::Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(Presets(), 3);

  // While released for an ad, the library drops what it is asked to play.
  Step();
  HapticManager::ReleaseHaptic();
  HapticManager::Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(Presets(), 3);
  // The trigger did reach the library, which recorded it as dropped; the manager does not hold it
  // back itself.
  EXPECT_EQ(Haptics::Count(Haptics::Kind::Dropped), 1);
  HapticManager::InitilaizeHaptic();
  // A heavy impact was already passed on in this frame, so the next one needs a new frame to be
  // heard.
  Step();
  HapticManager::Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(Presets(), 4);
}

TEST_F(AudioAndHaptics, AButtonPressedWhileThePauseShrinksSpringsBackVibratesAndTaps) {
  GlobalAudioManager* audio = MakeManager(kTable);
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* go = Stretch("Play", canvas->gameObject());
  // The button and its interaction are both attached before the object wakes, so the interaction
  // finds its Button.
  go->SetActive(false);
  auto* button = go->AddComponent<Button>();
  go->AddComponent<game::ButtonInteraction>();
  go->SetActive(true);
  auto* press = go->GetComponent<game::ButtonInteraction>();
  Step();
  HapticManager::Trigger(HapticPreset::None);  // spend the run's silent first call
  Step();
  // With the time scale at 0 the press animation can only move on unscaled time, as a button in a
  // pause menu needs.
  Time::SetTimeScale(0);
  press->OnPointerDown({});
  StepSeconds(0.12);
  EXPECT_NEAR(go->transform()->localScale().x, 0.95f, 1e-4);
  press->OnPointerUp({});
  // Press and release together make one vibration, not two.
  EXPECT_EQ(Presets(), 1);
  EXPECT_TRUE(audio->SourceFor(Tag::UI_Tap)->isPlaying());
  StepSeconds(0.12);
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4);

  // A control that is not interactable gives no feedback.
  button->interactable = false;
  Step();
  press->OnPointerDown({});
  press->OnPointerUp({});
  StepSeconds(0.12);
  EXPECT_EQ(Presets(), 1);
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4);
}

}  // namespace
