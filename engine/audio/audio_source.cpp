/*
 * Hands the component's playback calls to the one AudioSystem, which owns the OpenAL side, so the
 * source itself carries just settings and bookkeeping. Enabling may start the clip, disabling
 * stops it, and destruction makes the system drop its pointer to the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/reflect.h"

namespace engine {

AudioSource::~AudioSource() { AudioSystem::Instance().Forget(this); }

void AudioSource::Play() { AudioSystem::Instance().Play(this); }
void AudioSource::Stop() { AudioSystem::Instance().Stop(this); }
bool AudioSource::isPlaying() const { return AudioSystem::Instance().IsPlaying(this); }
float AudioSource::time() const { return AudioSystem::Instance().Time(this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (isPlaying()) Stop();
}

void AudioSource::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("ignoreListenerPause", ignoreListenerPause);
}

}  // namespace engine
