// Drawing's cost. One frame at 540 x 960 of the base and a map (their meshes, one flat shader)
// through the camera loop, against the same meshes culled to the view and drawn by plain GL calls
// with the same shader and read back the same way. And a frame of the loop when nobody asks for a
// picture, with drawing attached, against the same frame before drawing was attached.
//
// The software rasteriser runs on the calling thread (LP_NUM_THREADS=0), so that the instruction
// counts, which cover the calling thread only, hold all of a frame's drawing.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "ratio_reporter.h"

namespace {

// Read when the GL context is made, after the program's start.
[[maybe_unused]] const bool kRasteriseOnCallingThread = setenv("LP_NUM_THREADS", "0", 1) == 0;

constexpr const char* kVertex = "void main() { gl_Position = _MatrixVP * _ObjectToWorld * vec4(vertexPosition, 1.0); }";
constexpr const char* kFragment = "uniform vec4 _BaseColor; void main() { fragColor = _BaseColor; }";

// The base and the forest map with every renderer on one flat material, and a camera over them.
void MakeScene() {
  engine::Engine::Reset();
  engine::RegisterEngineTypes();
  zelto::RegisterFoundationTypes();
  game::RegisterGameTypes();
  const char* content = std::getenv("ZELTO_CONTENT_DIR");
  engine::Content::SetRoot(content ? content : "content");
  engine::Screen::SetCurrentResolution({540, 960, {60, 1}});
  engine::ShaderPass pass;
  pass.lightMode = "UniversalForward";
  pass.vertex = kVertex;
  pass.fragment = kFragment;
  engine::ShaderLibrary::Add({"Bench/Flat", {pass}, {}, {}});
  engine::Instantiate(engine::Content::LoadPrefab("base"));
  engine::Instantiate(engine::Content::LoadPrefab("map_forest"))->transform()->SetPosition({0, 0, 0});
  auto* flat = engine::Material::Create("Bench/Flat");
  flat->SetColor("_BaseColor", engine::Color(0.8f, 0.5f, 0.3f, 1));
  for (engine::Renderer* r : engine::Renderer::EnabledRenderers()) r->SetSharedMaterial(flat);
  auto* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 30, -30});
  eye->transform()->SetEulerAngles({45, 0, 0});
  eye->AddComponent<engine::Camera>()->farClipPlane = 300;
  engine::Engine::Step();
}

void FrameWithoutPictureBaseline(benchmark::State& state) {
  MakeScene();
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
}

void FrameWithoutPicture(benchmark::State& state) {
  MakeScene();
  std::string error;
  if (!engine::Graphics::Attach(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Engine::Step();
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  if (engine::Graphics::framesDrawn() != 0) state.SkipWithError("a frame was drawn without a picture asked for");
}

void DrawFrame(benchmark::State& state) {
  MakeScene();
  engine::Picture picture;
  std::string error;
  if (!engine::Graphics::DrawNow(picture, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  (void)engine::Graphics::DrawNow(picture, error);
  for (auto _ : bench::Loop(state)) {
    (void)engine::Graphics::DrawNow(picture, error);
    benchmark::DoNotOptimize(picture.rgba.data());
  }
}

GLuint Compile(GLenum stage, const std::string& text) {
  GLuint s = glCreateShader(stage);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  return s;
}

// The frustum's six planes (a, b, c, d; inside where >= 0), from the view-projection matrix's rows.
std::array<engine::Vector4, 6> FrustumPlanes(const engine::Matrix4x4& vp) {
  const engine::Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

// Whether the box reaches the inner side of every plane.
bool Visible(const engine::Bounds& b, const std::array<engine::Vector4, 6>& planes) {
  for (const engine::Vector4& p : planes) {
    const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
    if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0) return false;
  }
  return true;
}

// The same renderers through plain GL: buffers made once, then per frame a framebuffer cleared,
// one uniform set and one draw per renderer in view, nearest first, and the pixels read back.
void DrawFrameBaseline(benchmark::State& state) {
  MakeScene();
  engine::Picture picture;
  std::string error;
  if (!engine::Graphics::DrawNow(picture, error)) {  // makes the context current
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string prelude = "#version 300 es\nprecision highp float;\nuniform mat4 _ObjectToWorld;\nuniform mat4 _MatrixVP;\n";
  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, prelude + "layout(location = 0) in vec3 vertexPosition;\n" + kVertex));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, prelude + "out vec4 fragColor;\n" + kFragment));
  glLinkProgram(program);
  const GLint world = glGetUniformLocation(program, "_ObjectToWorld"), vp = glGetUniformLocation(program, "_MatrixVP"),
              color = glGetUniformLocation(program, "_BaseColor");
  struct Draw {
    GLuint vao;
    GLsizei count;
    engine::Matrix4x4 matrix;
    engine::Bounds bounds;  // world space
  };
  std::vector<Draw> draws;
  for (engine::Renderer* r : engine::Renderer::EnabledRenderers()) {
    engine::Mesh* mesh = r->drawnMesh();
    if (!mesh) continue;
    GLuint vao, vbo, ibo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(engine::Vector3)), mesh->vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->triangles.size() * sizeof(int)), mesh->triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vector3), nullptr);
    draws.push_back({vao, GLsizei(mesh->triangles.size()), r->transform()->localToWorldMatrix(), r->bounds()});
  }
  GLuint fbo, colorBuffer, depthBuffer;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenTextures(1, &colorBuffer);
  glBindTexture(GL_TEXTURE_2D, colorBuffer);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 540, 960);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer, 0);
  glGenTextures(1, &depthBuffer);
  glBindTexture(GL_TEXTURE_2D, depthBuffer);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, 540, 960);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthBuffer, 0);
  engine::Camera* camera = engine::Camera::main();
  std::vector<uint8_t> pixels(540 * 960 * 4);
  struct Near {
    const Draw* draw;
    float distance;
  };
  std::vector<Near> inView;
  inView.reserve(draws.size());
  auto frame = [&] {
    const engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const auto planes = FrustumPlanes(viewProjection);
    const engine::Vector3 eye = camera->transform()->position();
    inView.clear();
    for (const Draw& d : draws)
      if (Visible(d.bounds, planes)) inView.push_back({&d, (d.bounds.center - eye).SqrMagnitude()});
    // Near to far, as an opaque pass draws, so that the depth test spares hidden fragments.
    std::sort(inView.begin(), inView.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, 540, 960);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniformMatrix4fv(vp, 1, GL_FALSE, &viewProjection.AsGlm()[0][0]);
    glUniform4f(color, 0.8f, 0.5f, 0.3f, 1);
    for (const Near& n : inView) {
      glUniformMatrix4fv(world, 1, GL_FALSE, &n.draw->matrix.AsGlm()[0][0]);
      glBindVertexArray(n.draw->vao);
      glDrawElements(GL_TRIANGLES, n.draw->count, GL_UNSIGNED_INT, nullptr);
    }
    glReadPixels(0, 0, 540, 960, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  };
  frame();  // the rasteriser compiles the shader's variants on the first frame
  for (auto _ : bench::Loop(state)) {
    frame();
    benchmark::DoNotOptimize(pixels.data());
  }
}

}  // namespace

// Drawing stays attached once a side attached it, so the frame without a picture is held to the
// loop's own cost: the render module must do nothing until a picture is asked for.
BENCH_PAIR(FrameWithoutPicture, FrameWithoutPictureBaseline, 1.1)->Unit(benchmark::kMicrosecond);
BENCH_PAIR(DrawFrame, DrawFrameBaseline, 1.2)->Unit(benchmark::kMillisecond)->CountedIterations(5);

BENCH_MAIN();
