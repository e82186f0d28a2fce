#pragma once
// Engine-internal: the OpenAL Soft loopback device, its context, the clips' buffers and the
// sources that hold an OpenAL source; rendered once per frame in the modules' frame work.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/core/engine.h"

struct ALCdevice_struct;
struct ALCcontext_struct;
struct sf_private_tag;

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public EngineModule {
 public:
  static AudioSystem& Instance();
  ~AudioSystem() override;  // closes the device before the library's own clean-up at exit

  void Play(AudioSource* source);
  void Stop(AudioSource* source);
  bool IsPlaying(const AudioSource* source) const;
  float Time(const AudioSource* source) const;
  void Forget(AudioSource* source);  // from the source's destructor, which every way of deleting runs

  bool Reset(const AudioConfiguration& config);
  void SetListenerVolume(float volume);
  void SetListenerPause(bool paused);

  bool StartRecording(const std::string& path);
  bool StopRecording();

  void OnFrame() override;
  void OnReset() override;

  AudioConfiguration config;
  float listenerVolume = 1.0f;
  bool listenerPaused = false;
  int resets = 0;
  std::vector<AudioPlayRecord> plays;
  float lastPeak = 0;
  float maxPeak = 0;
  int64_t rendered = 0;

 private:
  bool EnsureOpen();
  void Close();
  unsigned BufferFor(const AudioClip* clip);
  void Start(AudioSource* source, float offsetSeconds);
  void Ended(AudioSource* source);
  void Untrack(AudioSource* source);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool failed_ = false;  // the output could not be opened; said once
  std::unordered_map<const AudioClip*, unsigned> buffers_;
  std::vector<AudioSource*> active_;  // sources holding an OpenAL source
  std::vector<float> mix_;
  double carry_ = 0;  // the fraction of a sample frame owed to the next frame
  sf_private_tag* recording_ = nullptr;
  std::string recordingPath_;
  bool recordingWhole_ = true;  // every frame of the last recording reached its file
  int recordingChannels_ = 0;
  int recordingRate_ = 0;
};

}  // namespace engine
