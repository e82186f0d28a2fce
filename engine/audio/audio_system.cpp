/*
 * Mixes the playing sources through an OpenAL Soft loopback device, which renders into memory on
 * request instead of to a sound card. Play opens the device on first need, equips the source with
 * an OpenAL source and a clip buffer, and appends a play record. OnFrame then renders the sample
 * frames the elapsed time calls for, measures their peak, feeds a running recording and closes the
 * records of sources that have stopped. A record_ of 0 or more is what counts as playing; active_
 * lists the sources holding an OpenAL source, playing or not.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
  static AudioSystem system;
  return system;
}

AudioSystem::~AudioSystem() {
  StopRecording();
  Close();
}

// A failed attempt sets failed_, so later calls return at once without retrying or logging again
// until Reset or OnReset clears the flag.
bool AudioSystem::EnsureOpen() {
  if (context_) return true;
  if (failed_) return false;
  device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  const ALCint channels = config.speakerMode == AudioSpeakerMode::Mono ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
  if (device_ && alcIsRenderFormatSupportedSOFT(device_, config.sampleRate, channels, ALC_FLOAT_SOFT)) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, channels, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, config.sampleRate, 0};
    context_ = alcCreateContext(device_, attributes);
  }
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Debug::LogError("Audio | cannot open the OpenAL Soft loopback output at " + std::to_string(config.sampleRate) +
                    " Hz, " + std::to_string(int(config.speakerMode)) + " channel(s); sound is off");
    Close();
    failed_ = true;
    return false;
  }
  alListenerf(AL_GAIN, listenerVolume);
  return true;
}

// The OpenAL sources go first, because a buffer still attached to a source cannot be deleted.
// record_ is left untouched, so Reset can restart a source under the same play record.
void AudioSystem::Close() {
  for (AudioSource* s : active_) {
    if (context_) alDeleteSources(1, &s->alSource_);
    s->alSource_ = 0;
  }
  active_.clear();
  if (context_) {
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  buffers_.clear();
  context_ = nullptr;
  if (device_) alcCloseDevice(device_);
  device_ = nullptr;
}

// Sources playing the same clip share one buffer, which is kept until Close.
unsigned AudioSystem::BufferFor(const AudioClip* clip) {
  if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL takes 16-bit samples everywhere; the clip's floats are converted once here.
  std::vector<int16_t> pcm(clip->data().size());
  // Clamping first keeps the product within 16 bits: 0.5 becomes 16384 (16383.5 rounded away from
  // zero), while 2.5 is held to 1.0 and becomes 32767.
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = int16_t(std::lround(std::clamp(clip->data()[i], -1.0f, 1.0f) * 32767.0f));
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               ALsizei(pcm.size() * sizeof(int16_t)), clip->frequency());
  buffers_.emplace(clip, buffer);
  return buffer;
}

// Needs an open context. Play calls it with offset 0 and Reset with the saved position; it leaves
// record_ alone, so each caller decides what happens to the play record.
void AudioSystem::Start(AudioSource* source, float offsetSeconds) {
  if (!source->alSource_) {
    alGenSources(1, &source->alSource_);
    alSourcei(source->alSource_, AL_SOURCE_RELATIVE, AL_TRUE);
    active_.push_back(source);
  }
  const ALuint id = source->alSource_;
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped before the
  // next line.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, ALint(BufferFor(source->clip.Get())));
  alSourcef(id, AL_GAIN, std::clamp(source->volume, 0.0f, 1.0f));
  // OpenAL needs a positive pitch, so 0 or a negative value plays at 0.01.
  alSourcef(id, AL_PITCH, std::max(source->pitch, 0.01f));
  alSourcei(id, AL_LOOPING, source->loop ? AL_TRUE : AL_FALSE);
  // Set after the buffer it refers to and before the play call, which then begins at that
  // position.
  if (offsetSeconds > 0) alSourcef(id, AL_SEC_OFFSET, offsetSeconds);
  alSourcePlay(id);
  // Pausing has an effect just on a playing source, so playback starts first and is then held;
  // OnFrame sees it as paused, not stopped, and keeps its record open.
  source->pausedByListener_ = listenerPaused && !source->ignoreListenerPause;
  if (source->pausedByListener_) alSourcePause(id);
}

// Playing a source that is still playing closes its old record at this frame and opens a new one.
// A call that returns early adds no record and leaves current playback alone.
void AudioSystem::Play(AudioSource* source) {
  if (!source->clip || !source->isActiveAndEnabled()) return;
  if (!EnsureOpen()) return;
  if (source->record_ >= 0) plays[size_t(source->record_)].stopFrame = engine::Time::frameCount();
  Start(source, 0);
  // Taken before push_back, so it is the index the new entry will get. Indices stay good because
  // plays only grows until OnReset clears it.
  source->record_ = int(plays.size());
  plays.push_back({source->gameObject()->name(), source->clip->path(), engine::Time::frameCount(), -1, source->volume});
}

// The OpenAL source is kept, so the next Play can reuse it. Calling this for a source with no open
// record does no harm.
void AudioSystem::Ended(AudioSource* source) {
  if (source->record_ >= 0) plays[size_t(source->record_)].stopFrame = engine::Time::frameCount();
  source->record_ = -1;
  source->pausedByListener_ = false;
}

void AudioSystem::Stop(AudioSource* source) {
  if (source->alSource_ && context_) alSourceStop(source->alSource_);
  Ended(source);
}

bool AudioSystem::IsPlaying(const AudioSource* source) const { return source->record_ >= 0; }

float AudioSystem::Time(const AudioSource* source) const {
  if (!source->alSource_ || !context_) return 0;
  ALfloat seconds = 0;
  alGetSourcef(source->alSource_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSystem::Untrack(AudioSource* source) {
  if (source->alSource_ && context_) alDeleteSources(1, &source->alSource_);
  source->alSource_ = 0;
  std::erase(active_, source);
}

// Untrack must run even for a silent source that has played before: active_ still points to it,
// and OnFrame, Reset and Close go through that list.
void AudioSystem::Forget(AudioSource* source) {
  if (source->record_ >= 0) Ended(source);
  Untrack(source);
}

// Positions are collected before Close, which deletes the OpenAL sources and empties active_. If
// the new configuration cannot be opened, the collected plays are ended, so no source goes on
// counting as playing.
bool AudioSystem::Reset(const AudioConfiguration& next) {
  struct Resume {
    AudioSource* source;
    float offset;
  };
  std::vector<Resume> resume;
  for (AudioSource* s : active_)
    if (s->record_ >= 0) resume.push_back({s, Time(s)});
  Close();
  config = next;
  failed_ = false;
  ++resets;
  if (!EnsureOpen()) {
    for (const Resume& r : resume) Ended(r.source);
    return false;
  }
  for (const Resume& r : resume) Start(r.source, r.offset);
  // A WAV file has one rate and one channel count, so a mix in another format cannot be appended.
  // A reset that keeps both goes on writing to the same file.
  if (recording_ && (recordingChannels_ != int(config.speakerMode) || recordingRate_ != config.sampleRate)) {
    Debug::LogWarning("Audio | the output's format changed; the recording ends here");
    StopRecording();
  }
  return true;
}

void AudioSystem::SetListenerVolume(float volume) {
  // The finite test is needed because clamp lets NaN through; it also turns positive infinity into
  // 0, not 1. The value is stored even with no context, and EnsureOpen applies it later.
  listenerVolume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
  if (context_) alListenerf(AL_GAIN, listenerVolume);
}

void AudioSystem::SetListenerPause(bool paused) {
  if (paused == listenerPaused) return;
  listenerPaused = paused;
  // No context check is needed, since active_ is empty whenever the output is closed. Just the
  // sources marked as paused here are played again: alSourcePlay on a source already playing would
  // restart it from the beginning.
  for (AudioSource* s : active_) {
    if (s->record_ < 0 || s->ignoreListenerPause) continue;
    if (paused) {
      alSourcePause(s->alSource_);
      s->pausedByListener_ = true;
    } else if (s->pausedByListener_) {
      alSourcePlay(s->alSource_);
      s->pausedByListener_ = false;
    }
  }
}

bool AudioSystem::StartRecording(const std::string& path) {
  StopRecording();
  if (!EnsureOpen()) return false;
  SF_INFO info{};
  info.samplerate = config.sampleRate;
  info.channels = int(config.speakerMode);
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  recording_ = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!recording_) {
    Debug::LogError("Audio | cannot write the mix to '" + path + "': " + sf_strerror(nullptr));
    return false;
  }
  // Without clipping, a mix sample beyond -1..1 would wrap around in the conversion to 16 bits and
  // sound as a loud click.
  sf_command(recording_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  recordingPath_ = path;
  recordingWhole_ = true;
  recordingChannels_ = info.channels;
  recordingRate_ = info.samplerate;
  return true;
}

// With no recording open, this repeats the last result, which is true if nothing has been recorded
// yet.
bool AudioSystem::StopRecording() {
  if (!recording_) return recordingWhole_;
  // Closing writes the header's final lengths: a failure there leaves a file players misread.
  if (const int closed = sf_close(recording_); closed != 0 && recordingWhole_) {
    Debug::LogError("Audio | cannot finish the mix in '" + recordingPath_ + "': " + sf_error_number(closed));
    recordingWhole_ = false;
  }
  recording_ = nullptr;
  return recordingWhole_;
}

void AudioSystem::OnFrame() {
  if (!context_) return;
  // The fraction left over is carried so the audio does not drift from the clock. At 44100 Hz a
  // frame of 0.0125 s owes 551.25 sample frames: three engine frames render 551 each, and the
  // fourth renders 552.
  carry_ += double(engine::Time::unscaledDeltaTime()) * config.sampleRate;
  const auto frames = int64_t(carry_);
  carry_ -= double(frames);
  if (frames <= 0) return;
  const int channels = int(config.speakerMode);
  // The buffer grows but is not shrunk, so after a long frame its tail holds old samples. The peak
  // loop and the file write therefore go by the frame count, not by the buffer's size.
  if (mix_.size() < size_t(frames * channels)) mix_.resize(size_t(frames * channels));
  alcRenderSamplesSOFT(device_, mix_.data(), ALCsizei(frames));
  float peak = 0;
  for (int64_t i = 0; i < frames * channels; ++i) peak = std::max(peak, std::fabs(mix_[size_t(i)]));
  lastPeak = peak;
  maxPeak = std::max(maxPeak, peak);
  rendered += frames;
  if (recording_ && recordingWhole_ && sf_writef_float(recording_, mix_.data(), frames) != frames) {
    // Said once; the rest of the run is not written to a file that lost part of the mix.
    Debug::LogError("Audio | cannot write the mix to '" + recordingPath_ + "': " + sf_strerror(recording_));
    recordingWhole_ = false;
  }
  // Sources that reached their clip's end during this frame's mix.
  for (AudioSource* s : active_) {
    if (s->record_ < 0) continue;
    ALint state = 0;
    alGetSourcei(s->alSource_, AL_SOURCE_STATE, &state);
    // Ended does not change active_, so the loop may go on. The volume is applied again here, so a
    // change is heard from the next mix on, while pitch and loop are read just in Start.
    if (state == AL_STOPPED) Ended(s);
    else alSourcef(s->alSource_, AL_GAIN, std::clamp(s->volume, 0.0f, 1.0f));
  }
}

// The flag is set after StopRecording, which may clear it. The device stays closed until a later
// call to EnsureOpen, which then uses the default configuration.
void AudioSystem::OnReset() {
  StopRecording();
  recordingWhole_ = true;
  Close();
  config = {};
  listenerVolume = 1.0f;
  listenerPaused = false;
  failed_ = false;
  resets = 0;
  plays.clear();
  lastPeak = maxPeak = 0;
  rendered = 0;
  carry_ = 0;
}

// ---- The public faces ----

AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::Instance().config; }
bool AudioSettings::Reset(const AudioConfiguration& config) { return AudioSystem::Instance().Reset(config); }
int AudioSettings::resetCount() { return AudioSystem::Instance().resets; }

float AudioListener::volume() { return AudioSystem::Instance().listenerVolume; }
void AudioListener::SetVolume(float volume) { AudioSystem::Instance().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Instance().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioSystem::Instance().SetListenerPause(paused); }

const std::vector<AudioPlayRecord>& AudioOutput::plays() { return AudioSystem::Instance().plays; }
float AudioOutput::lastPeak() { return AudioSystem::Instance().lastPeak; }
float AudioOutput::maxPeak() { return AudioSystem::Instance().maxPeak; }
int64_t AudioOutput::samplesRendered() { return AudioSystem::Instance().rendered; }
bool AudioOutput::StartRecording(const std::string& path) {
  return AudioSystem::Instance().StartRecording(path);
}
bool AudioOutput::StopRecording() { return AudioSystem::Instance().StopRecording(); }

}  // namespace engine
