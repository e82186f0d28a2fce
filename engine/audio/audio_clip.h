#pragma once
// A sound as a data asset: {"type": "AudioClip", "file": "audio/ui_tap.wav"}, the file relative to
// the content folder, in any format libsndfile reads (WAV, Ogg Vorbis, FLAC). The loader decodes it
// once into interleaved float samples; a missing or unreadable file fails the load.
#include <string>
#include <vector>

#include "engine/core/content.h"

namespace engine {

class AudioClip : public Asset {
  ENGINE_OBJECT(AudioClip, Asset)
 public:
  AudioClip() = default;

  std::string file;

  [[nodiscard]] int channels() const { return channels_; }
  [[nodiscard]] int frequency() const { return frequency_; }
  [[nodiscard]] int samples() const { return channels_ ? int(data_.size()) / channels_ : 0; }  // per channel
  [[nodiscard]] float length() const { return frequency_ ? float(samples()) / float(frequency_) : 0.0f; }
  [[nodiscard]] const std::vector<float>& data() const { return data_; }

  // Decodes `file`; throws ContentError naming the file and the decoder's complaint.
  void Validate() override;
  void Reflect(Visitor& v) override;

  // A clip made at run time from samples (tests, generated sounds).
  void SetData(std::vector<float> interleaved, int channels, int frequency);

 private:
  std::vector<float> data_;
  int channels_ = 0;
  int frequency_ = 0;
};

}  // namespace engine
