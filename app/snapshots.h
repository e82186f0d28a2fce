#pragma once
// Pictures of a run for `zelto play --snapshot DIR`: a PNG every so many simulated seconds and of
// the last frame, named by frame ("frame_000060.png").
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class Snapshots {
 public:
  // Makes the folder, the GL context and the game's render pipeline; false with the reason.
  [[nodiscard]] bool Start(const std::string& folder, double everySeconds, std::string& error);
  // Before frame `frame` (1-based) of `lastFrame`: asks for its picture when one is due.
  void BeforeFrame(uint64_t frame, uint64_t lastFrame);
  // The summary's sentence on the pictures.
  [[nodiscard]] std::string Describe() const;
  // Pictures that could not be written whole (each logged with its reason).
  [[nodiscard]] int failed() const { return failed_; }

 private:
  std::string folder_;
  uint64_t everyFrames_ = 60;
  std::vector<std::string> written_;
  int failed_ = 0;
};

}  // namespace app
