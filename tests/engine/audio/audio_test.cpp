/*
 * Drives the audio engine frame by frame and measures the mix through its peak level, its play
 * records and a recorded WAV file. The fixture supplies a synthesized clip and a source that waits
 * for Play, so a test decides in which frame sound starts. Changes to sources or the listener show
 * in the mix of the steps that follow, so a test steps before it reads a peak. The last test loads
 * clips from content instead and checks the error text for bad files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <sndfile.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Audio : public testsupport::EngineTest {
 protected:
  // A mono sine of `seconds` at 440 Hz and amplitude 0.5.
  AudioClip* Sine(float seconds) {
    auto* clip = Content::CreateAsset<AudioClip>();
    // The count is truncated: 0.1 s gives 2205 samples, 0.05 s gives 1102. The looped clips of 0.5
    // s and 1 s hold 220 and 440 whole cycles, so the wave joins up where it repeats.
    std::vector<float> samples(size_t(seconds * 22050));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * float(i) / 22050);
    clip->SetData(std::move(samples), 1, 22050);
    return clip;
  }
  AudioSource* Source(const std::string& name, AudioClip* clip, bool loop = false) {
    GameObject* go = GameObject::Create(name);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->loop = loop;
    return source;
  }
};

TEST_F(Audio, APlayedClipSoundsInTheMixAndEndsWithItsPlayRecord) {
  AudioSource* blip = Source("Blip", Sine(0.1f));
  Step();
  EXPECT_EQ(AudioOutput::lastPeak(), 0.0f);
  const int started = Time::frameCount();
  blip->Play();
  EXPECT_TRUE(blip->isPlaying());
  Step();
  EXPECT_GT(AudioOutput::lastPeak(), 0.2f);
  // Twelve frames, twice the clip's length, so the end is surely passed.
  StepSeconds(0.2);
  EXPECT_FALSE(blip->isPlaying());
  Step();
  EXPECT_EQ(AudioOutput::lastPeak(), 0.0f);
  ASSERT_EQ(AudioOutput::plays().size(), 1u);
  const AudioPlayRecord& record = AudioOutput::plays()[0];
  EXPECT_EQ(record.source, "Blip");
  EXPECT_EQ(record.startFrame, started);
  // 0.1 s is six frames of 1/60 s; the end is seen in the frame whose mix reaches it.
  EXPECT_GE(record.stopFrame, started + 6);
  EXPECT_LE(record.stopFrame, started + 8);
  // A frame renders exactly its share of samples: 48000 Hz over whole frames.
  EXPECT_EQ(AudioOutput::samplesRendered(), 800 * (Time::frameCount() - 1));
}

TEST_F(Audio, ListenerVolumeAndPauseShapeTheMix) {
  AudioSource* music = Source("Music", Sine(0.5f), true);
  AudioSource* ui = Source("Ui", Sine(0.5f), true);
  ui->ignoreListenerPause = true;
  music->Play();
  Step();
  // Only the music has been played so far, so this is its level alone; ui is stopped again before
  // the comparison at the end.
  const float both = AudioOutput::lastPeak();
  AudioListener::SetVolume(0);
  Step(2);  // the mixer ramps a change of gain over a few milliseconds
  EXPECT_EQ(AudioOutput::lastPeak(), 0.0f);
  // The volume goes back up before the pause, so the silence checked next can come only from the
  // pause.
  AudioListener::SetVolume(1);
  AudioListener::SetPause(true);
  Step(2);
  EXPECT_EQ(AudioOutput::lastPeak(), 0.0f);
  ui->Play();  // ignores the pause
  Step();
  EXPECT_GT(AudioOutput::lastPeak(), 0.2f);
  ui->Stop();
  AudioListener::SetPause(false);
  // One second is twice the clip's length, so a source that did not loop would have ended.
  StepSeconds(1);  // the looping music plays on after the pause
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(AudioOutput::lastPeak(), both, 0.05f);
}

TEST_F(Audio, AResetKeepsWhatPlaysAndTheListenersVolume) {
  AudioSource* music = Source("Music", Sine(1.0f), true);
  music->Play();
  AudioListener::SetVolume(0.5f);
  StepSeconds(0.5);
  const float before = AudioOutput::lastPeak();
  AudioConfiguration config = AudioSettings::GetConfiguration();
  config.sampleRate = 44100;
  ASSERT_TRUE(AudioSettings::Reset(config));
  EXPECT_EQ(AudioSettings::GetConfiguration().sampleRate, 44100);
  EXPECT_EQ(AudioListener::volume(), 0.5f);
  EXPECT_TRUE(music->isPlaying());
  Step(2);
  // Checks that the volume is still applied, not just stored: a mix back at volume 1 would be
  // about twice as loud.
  EXPECT_NEAR(AudioOutput::lastPeak(), before, 0.05f);
  EXPECT_EQ(AudioSettings::resetCount(), 1);
}

TEST_F(Audio, TheRecordingHoldsTheRunsMix) {
  const std::string path = (dataDir / "mix.wav").string();
  ASSERT_TRUE(AudioOutput::StartRecording(path));
  Step(3);
  Source("Blip", Sine(0.05f))->Play();
  Step(10);
  EXPECT_TRUE(AudioOutput::StopRecording());
  // libsndfile needs the format field to be zero when it opens a file for reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(info.samplerate, 48000);
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.frames, 13 * 800);
  std::vector<float> samples(size_t(info.frames * info.channels));
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  float early = 0, late = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Samples are interleaved stereo, so the first 3 * 800 frames end at index 4800.
    float& peak = i < 3 * 800 * 2 ? early : late;  // the three silent frames, then the blip
    peak = std::max(peak, std::fabs(samples[i]));
  }
  EXPECT_EQ(early, 0.0f);
  EXPECT_GT(late, 0.2f);
}

TEST_F(Audio, ClipsDecodeFromContentAndBadFilesFailTheLoad) {
  UseProjectContent();
  auto* tap = Content::LoadAsset<AudioClip>("audio/ui_tap");
  EXPECT_EQ(tap->channels(), 1);
  EXPECT_EQ(tap->frequency(), 22050);
  EXPECT_GT(tap->length(), 0.01f);

  struct Case {
    const char* file;
    const char* message;
  };
  for (const Case& c : {Case{"audio/missing.wav", "cannot read \"audio/missing.wav\""},
                        Case{"../outside.wav", "leaves the content folder"},
                        Case{"/etc/passwd", "a path relative to the content folder"}}) {
    // The cases all write and load the same asset name, so the fixture is rebuilt before each one;
    // gtest's own TearDown closes the last.
    testsupport::EngineTest::TearDown();
    testsupport::EngineTest::SetUp();
    WriteContent("assets/bad.asset.json", std::string(R"({"type": "AudioClip", "file": ")") + c.file + "\"}");
    try {
      (void)Content::LoadAsset<AudioClip>("bad");
      ADD_FAILURE() << c.file << " loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
