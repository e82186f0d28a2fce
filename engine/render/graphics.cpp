/*
 * Renders the cameras and canvases into a Picture, either at once through DrawNow or for callbacks
 * queued with RequestPicture. Queued requests are served by a module that Attach adds to the
 * engine, and they share one rendered picture. Both routes make sure of the GL context first and
 * then go through Draw, which keeps the frame counters in the shared State.
 */
#include "engine/render/graphics.h"

#include <stb/stb_image_write.h>

#include "engine/core/atomic_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/render/gpu.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_texture.h"

namespace engine {

Color32 Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Four bytes per pixel, row by row: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
  // 36.
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool Picture::WritePng(const std::string& path, std::string& error) const {
  if (width <= 0 || height <= 0) {
    error = "cannot write '" + path + "': the picture is empty";
    return false;
  }
  // Encoded in memory and written with every write checked: stb's own file writing misses a full disk.
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    error = "cannot encode the picture '" + path + "'";
    return false;
  }
  if (FileResult written = WriteFile(path, png); !written) {
    error = written.error;
    return false;
  }
  return true;
}

namespace {

class DrawModule : public EngineModule {
 public:
  void OnDraw() override;
};

struct State {
  DrawModule module;
  std::vector<std::function<void(const Picture&)>> requests, delivering;
  Picture picture;
  uint64_t framesDrawn = 0;
  // Starts at -2 so that frame 0 does not look like the successor of a drawn frame; -1 would.
  int64_t lastDrawnAt = -2;  // Engine::framesRun() when the cameras were last drawn
};
State& S() {
  static State s;
  static const bool registered = [] {
    // The reset drops pending requests without calling them and releases the GL objects made for
    // meshes, textures and programs.
    StaticState::Register("engine.Graphics", [] {
      State& s = S();
      s.requests.clear();
      s.framesDrawn = 0;
      s.lastDrawnAt = -2;
      gpu::ReleaseAll();
    });
    return true;
  }();
  (void)registered;
  return s;
}

// The scene's shaders read the point lights drawn by the pipeline's previous run, so a picture
// after frames that drew nothing runs the cameras once more first.
bool Draw(Picture& out) {
  State& s = S();
  const auto now = int64_t(Engine::framesRun());
  // Last drawn at 7 and now 8 means one run; last drawn at 5 means two.
  if (s.lastDrawnAt != now && s.lastDrawnAt + 1 != now) RenderFrame::DrawCameras();
  RenderTexture* target = RenderFrame::DrawCameras();
  RenderFrame::DrawCanvases();
  s.lastDrawnAt = now;
  ++s.framesDrawn;
  out.width = target->width();
  out.height = target->height();
  gpu::ReadPixels(*target, out.rgba);
  return true;
}

void DrawModule::OnDraw() {
  State& s = S();
  if (s.requests.empty()) return;
  std::string error;
  if (!gpu::EnsureContext(error)) {
    Debug::LogError(error);
    s.requests.clear();
    return;
  }
  Draw(s.picture);
  // Swapped out before the calls, so a callback may request another picture; it lands in requests
  // and waits for the next OnDraw. The picture passed is reused, so a callback that keeps it must
  // copy it.
  s.delivering.swap(s.requests);
  for (auto& taken : s.delivering) taken(s.picture);
  s.delivering.clear();
}

}  // namespace

bool Graphics::Attach(std::string& error) {
  if (!gpu::EnsureContext(error)) return false;
  Engine::AddModule(&S().module);
  return true;
}

void Graphics::RequestPicture(std::function<void(const Picture&)> taken) {
  if (taken) S().requests.push_back(std::move(taken));
}

bool Graphics::DrawNow(Picture& out, std::string& error) {
  if (!gpu::EnsureContext(error)) return false;
  return Draw(out);
}

Color Graphics::ReadPixel(RenderTexture& target, int x, int y) {
  std::string error;
  if (!gpu::EnsureContext(error)) return {};
  return gpu::ReadPixel(target, x, y);
}

uint64_t Graphics::framesDrawn() { return S().framesDrawn; }

}  // namespace engine
