/*
 * Decodes a sound file into interleaved floats. Validate checks the path, reads the whole file and
 * hands the samples to SetData, which also serves clips generated in code.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include "engine/core/reflect.h"

namespace engine {

void AudioClip::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("file", file);
}

void AudioClip::SetData(std::vector<float> interleaved, int channels, int frequency) {
  // The channel range is tested first, so the remainder never divides by zero. Five samples in
  // stereo leave half a frame and are refused; a throw keeps the earlier data.
  if (channels < 1 || channels > 2 || frequency <= 0 || interleaved.size() % size_t(channels) != 0)
    throw std::invalid_argument("AudioClip::SetData: need 1 or 2 channels, a positive rate and whole frames");
  data_ = std::move(interleaved);
  channels_ = channels;
  frequency_ = frequency;
}

void AudioClip::Validate() {
  const std::filesystem::path relative(file);
  if (file.empty() || relative.is_absolute())
    throw ContentError("field 'file': a path relative to the content folder is needed, got \"" + file + "\"");
  // Refuses ".." in every position, even in "a/../b.wav".
  for (const auto& part : relative)
    if (part == "..") throw ContentError("field 'file': \"" + file + "\" leaves the content folder");
  const std::string full = (Content::Root() / relative).string();
  SF_INFO info{};
  SNDFILE* sound = sf_open(full.c_str(), SFM_READ, &info);
  // With no handle after a failed open, libsndfile reports that failure through a null argument.
  if (!sound) throw ContentError("field 'file': cannot read \"" + file + "\": " + sf_strerror(nullptr));
  std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
  const sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
  // Closed before the checks below, so their throws do not leak the handle.
  sf_close(sound);
  if (read != info.frames) throw ContentError("field 'file': \"" + file + "\" ends before its stated length");
  if (info.channels < 1 || info.channels > 2)
    throw ContentError("field 'file': \"" + file + "\" has " + std::to_string(info.channels) +
                       " channels; clips are mono or stereo");
  SetData(std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
