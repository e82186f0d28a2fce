#pragma once
// A component that plays one clip through the audio output. Sources are not placed in space: every
// source sounds at the listener.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
  ENGINE_OBJECT(AudioSource, Behaviour)
 public:
  AudioSource() = default;
  ~AudioSource() override;

  Ref<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // > 0; also the playback speed
  bool loop = false;
  bool playOnAwake = true;           // plays each time the source is enabled
  bool ignoreListenerPause = false;  // keeps playing while the listener is paused

  // From the beginning; a source without a clip, or not active and enabled, plays nothing.
  void Play();
  void Stop();
  [[nodiscard]] bool isPlaying() const;
  // Seconds into the clip.
  [[nodiscard]] float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  friend class AudioSystem;
  unsigned alSource_ = 0;
  int record_ = -1;             // index of its AudioOutput::plays() entry while playing
  bool pausedByListener_ = false;
};

}  // namespace engine
