#pragma once
// The audio output: OpenAL Soft rendering into its loopback device, stepped by the frame loop (the
// audio module renders one frame's worth of samples in the modules' frame work), so a headless run
// is deterministic and its mix can be read, recorded and checked.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2 };

struct AudioConfiguration {
  int sampleRate = 48000;
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int dspBufferSize = 1024;  // kept for callers; loopback rendering follows the frame length
  bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
 public:
  [[nodiscard]] static AudioConfiguration GetConfiguration();
  // Restarts the output with `config`. What was playing goes on from where it was; the listener's
  // volume and pause carry over. False (with an error line) when the output cannot be opened.
  static bool Reset(const AudioConfiguration& config);
  // How many times the output has been reset since start-up.
  [[nodiscard]] static int resetCount();
};

class AudioListener {
 public:
  [[nodiscard]] static float volume();  // master gain, 0..1
  static void SetVolume(float volume);
  [[nodiscard]] static bool pause();
  // Pauses every playing source except those that ignore the listener's pause; resuming plays them on.
  static void SetPause(bool paused);
};

// What played, for the run summary and tests.
struct AudioPlayRecord {
  std::string source;   // the source's object name
  std::string clip;     // the clip's content path
  int startFrame = 0;
  int stopFrame = -1;   // -1 while it plays
  float volume = 0;
};

class AudioOutput {
 public:
  [[nodiscard]] static const std::vector<AudioPlayRecord>& plays();
  // Peak absolute sample of the mix rendered in the last frame, and since start-up.
  [[nodiscard]] static float lastPeak();
  [[nodiscard]] static float maxPeak();
  [[nodiscard]] static int64_t samplesRendered();  // per channel
  // Writes the mix from now on to a WAV file (closed by StopRecording, a reset of the engine, or exit).
  // False with an error line when the file cannot be opened.
  static bool StartRecording(const std::string& path);
  // Closes the file. False when the recording could not be written whole (said as an error line when
  // it happened; writing stops there).
  static bool StopRecording();
};

}  // namespace engine
