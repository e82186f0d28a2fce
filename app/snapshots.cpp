/*
 * Takes pictures of a run and keeps count of those written and failed. Start must succeed before
 * BeforeFrame is called, as it sets the interval and attaches the graphics. BeforeFrame only
 * places a request; the PNG is written later in the callback, which updates the counts that the
 * summary and the exit code read. The callback holds this object's address, so the object must not
 * move or end while requests are pending.
 */
#include "app/snapshots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"

namespace app {

bool Snapshots::Start(const std::string& folder, double everySeconds, std::string& error) {
  folder_ = folder;
  // Longer than any run: only the last frame's picture.
  const double frames = std::round(everySeconds / engine::Engine::frameDelta());
  // With frames of 1/60 s, 1 s gives 60. An interval of 0.001 s rounds to 0 and is raised to 1,
  // since BeforeFrame divides by it. The cap keeps the cast within range for huge values.
  everyFrames_ = frames >= 1e18 ? UINT64_MAX : std::max<uint64_t>(1, uint64_t(frames));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the snapshot folder '" + folder + "': " + ec.message();
    return false;
  }
  if (!engine::Graphics::Attach(error)) return false;
  try {
    engine::ScriptableRenderer::SetPipeline(engine::Content::LoadAsset<engine::RenderPipelineAsset>("render/pipeline"));
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

void Snapshots::BeforeFrame(uint64_t frame, uint64_t lastFrame) {
  // With an interval of 60 and 150 frames, pictures are taken at 60, 120 and 150.
  if (frame % everyFrames_ != 0 && frame != lastFrame) return;
  engine::Graphics::RequestPicture([this, frame](const engine::Picture& picture) {
    char name[32];
    // Zero padding makes the names sort in frame order up to frame 999999.
    std::snprintf(name, sizeof name, "frame_%06llu.png", (unsigned long long)frame);
    std::string error;
    if (picture.WritePng((std::filesystem::path(folder_) / name).string(), error)) {
      written_.emplace_back(name);
    } else {
      // A failed picture is counted and logged, but the run goes on.
      ++failed_;
      engine::Debug::LogError("zelto play --snapshot: " + error);
    }
  });
}

std::string Snapshots::Describe() const {
  std::string out = " Pictures: " + std::to_string(written_.size()) + " written to '" + folder_ + "'";
  // Names the first and last picture, or just the one when there is only one.
  if (!written_.empty()) out += " (" + written_.front() + (written_.size() > 1 ? " ... " + written_.back() : "") + ")";
  if (failed_ > 0) out += ", " + std::to_string(failed_) + " could not be written";
  return out + ".";
}

}  // namespace app
