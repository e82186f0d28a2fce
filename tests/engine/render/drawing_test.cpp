/*
 * Draws small scenes and checks single pixels of the resulting pictures, covering meshes, culling,
 * blending, UI images, clipping and text. Most tests build a camera and shapes with the helpers
 * below, call Draw and compare colours with Near, which leaves room for rounding. Others check the
 * parts around drawing: queue and layer filters, render target reuse, pooled command buffers, and
 * pictures requested through the frame loop. Picture rows count from the top while screen and
 * canvas positions count from the bottom, so expected positions are flipped before a pixel is
 * read.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_context.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/picture_test.h"
#include "support/ui_builders.h"

using namespace engine;
using testsupport::PictureTest;

namespace {

// One flat colour, "_BaseColor", blended as the material's "_SrcBlend" and "_DstBlend" say.
void AddUnlitShader() {
  ShaderPass pass;
  pass.lightMode = "UniversalForward";
  pass.vertex = "void main() { gl_Position = _MatrixVP * _ObjectToWorld * vec4(vertexPosition, 1.0); }";
  pass.fragment = "uniform vec4 _BaseColor; void main() { fragColor = _BaseColor; }";
  // Each pair couples a number with the name of a material property, which lets one shader serve
  // both the opaque and the blended materials made by Unlit.
  pass.srcBlend = {1, "_SrcBlend"};
  pass.dstBlend = {0, "_DstBlend"};
  pass.zWrite = {1, "_ZWrite"};
  ShaderLibrary::Add({"Test/Unlit", {pass}, {{"_BaseColor", Vector4(1, 1, 1, 1)}}, {}});
}

// Makes a material for the test shader. Queues above 2500 are treated as transparent: they get
// other blend factors and stop writing depth, while the default queue leaves the shader's own
// settings in place.
Material* Unlit(const Color& color, int queue = RenderQueue::Geometry) {
  Material* m = Material::Create("Test/Unlit");
  m->SetColor("_BaseColor", color);
  m->SetRenderQueue(queue);
  if (queue > 2500) {
    m->SetInt("_SrcBlend", 5);
    m->SetInt("_DstBlend", 10);
    m->SetInt("_ZWrite", 0);
  }
  return m;
}

// Builds a complete drawable object: a mesh filter for the geometry and a renderer for the
// material. The renderer is returned so that a test can still reach the object's transform and
// mesh filter.
MeshRenderer* Shape(PrimitiveType type, const Vector3& position, Material* material, const Vector3& scale = Vector3::one) {
  auto* go = GameObject::Create("Shape");
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(type));
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(material);
  return r;
}

class Drawing : public testsupport::EngineTest, public PictureTest, public testsupport::UiBuilders {
 protected:
  // The shader has to be registered before a test draws, because the materials from Unlit refer to
  // it by name.
  void SetUp() override {
    EngineTest::SetUp();
    AddUnlitShader();
  }
};

TEST_F(Drawing, ShapesAppearWhereTheCameraSeesThemWithBackFacesCulled) {
  Camera* camera = MakeCamera(64, 48, {0, 0, -5});
  Shape(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::red));
  Shape(PrimitiveType::Sphere, {1.5f, 0, 0}, Unlit(Color::green));
  const Picture p = Draw();
  ASSERT_EQ(p.width, 64);
  ASSERT_EQ(p.height, 48);
  const Vector3 cube = camera->WorldToScreenPoint({0, 0, 0}), sphere = camera->WorldToScreenPoint({1.5f, 0, 0});
  // The picture is 48 rows high, so a screen height y is found in row 47 - y.
  EXPECT_TRUE(Near(p.At(int(cube.x), 47 - int(cube.y)), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(p.At(int(sphere.x), 47 - int(sphere.y)), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(p.At(1, 1), Color32(0, 0, 0, 255)));
  // Seen from inside, a cube shows only back faces: nothing is drawn.
  camera->transform()->SetPosition({0, 0, 0});
  // A close near plane keeps the cube's walls in view range, so an empty picture is due to culling
  // and not to clipping.
  camera->nearClipPlane = 0.05f;
  EXPECT_TRUE(Near(Draw().At(32, 24), Color32(0, 0, 0, 255)));
  // A quad faces -z: seen from behind it is not drawn either.
  MeshRenderer* quad = Shape(PrimitiveType::Quad, {0, 0, 3}, Unlit(Color::blue), {20, 20, 1});
  camera->transform()->SetPosition({0, 0, -5});
  // The quad is 20 units wide and fills the view behind the cube, so even the corner pixel shows
  // it until it is turned round.
  EXPECT_TRUE(Near(Draw().At(1, 1), Color32(0, 0, 255, 255)));
  quad->transform()->SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(Near(Draw().At(1, 1), Color32(0, 0, 0, 255)));
}

// Checks each primitive's triangle winding against its normals, because culling goes by winding
// and a reversed triangle would vanish when seen from outside.
TEST_F(Drawing, EveryPrimitiveFacesOutwardAndSitsOnTheOrigin) {
  for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Plane,
                             PrimitiveType::Quad}) {
    Mesh* m = Mesh::CreatePrimitive(type);
    SCOPED_TRACE(int(type));
    ASSERT_FALSE(m->triangles.empty());
    EXPECT_NO_THROW(m->Validate());
    EXPECT_LT(m->bounds().center.Magnitude(), 1e-4f);
    for (size_t i = 0; i < m->triangles.size(); i += 3) {
      const Vector3 a = m->vertices[size_t(m->triangles[i])], b = m->vertices[size_t(m->triangles[i + 1])],
                    c = m->vertices[size_t(m->triangles[i + 2])];
      // The cross product of two edges points to the side the triangle faces. Adding the three
      // vertex normals gives an outward direction, and only the sign of the dot product matters,
      // so neither needs normalising. A triangle without area gives zero and fails too.
      const Vector3 facing = Vector3::Cross(b - a, c - a);
      const Vector3 outward = m->normals[size_t(m->triangles[i])] + m->normals[size_t(m->triangles[i + 1])] +
                              m->normals[size_t(m->triangles[i + 2])];
      ASSERT_GT(Vector3::Dot(facing, outward), 0) << "triangle " << i / 3;
    }
  }
  // Extents are half sizes, so the capsule is 2 high and 1 wide.
  const Vector3 capsule = Mesh::CreatePrimitive(PrimitiveType::Capsule)->bounds().extents;
  EXPECT_NEAR(capsule.y, 1.0f, 1e-4f);
  EXPECT_NEAR(capsule.x, 0.5f, 1e-3f);
}

// An asset can name a primitive in place of listing vertices; the loaded mesh must then match the
// one made in code.
TEST_F(Drawing, ContentNamesAPrimitive) {
  WriteContent("assets/meshes/ball.asset.json", R"({"type": "Mesh", "primitive": "Sphere"})");
  Mesh* m = Content::LoadAsset<Mesh>("meshes/ball");
  EXPECT_EQ(m->primitive(), PrimitiveType::Sphere);
  EXPECT_EQ(m->vertices.size(), Mesh::CreatePrimitive(PrimitiveType::Sphere)->vertices.size());
}

TEST_F(Drawing, AnUnreadableMeshKeepsItsBoundsAndStillDraws) {
  MakeCamera(32, 32, {0, 0, -5});
  MeshRenderer* r = Shape(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::blue));
  Mesh* mesh = r->GetComponent<MeshFilter>()->sharedMesh();
  const Bounds before = mesh->bounds();
  // Gives up the readable arrays before anything has been drawn. The bounds and the later drawing
  // must therefore work without the vertex list.
  mesh->UploadMeshData(true);
  EXPECT_FALSE(mesh->isReadable());
  EXPECT_TRUE(mesh->vertices.empty());
  EXPECT_EQ(mesh->bounds().extents, before.extents);
  EXPECT_TRUE(Near(Draw().At(16, 16), Color32(0, 0, 255, 255)));
}

// A skinned renderer needs no mesh filter, as it holds its mesh itself. With a material but no
// mesh it must be skipped without failing.
TEST_F(Drawing, ASkinnedRendererDrawsItsMeshInTheRestPoseAndNothingWithoutOne) {
  MakeCamera(32, 32, {0, 0, -5});
  auto* go = GameObject::Create("Skinned");
  auto* skin = go->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMaterial(Unlit(Color::green));
  EXPECT_TRUE(Near(Draw().At(16, 16), Color32(0, 0, 0, 255))) << "no mesh, nothing drawn";
  skin->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Sphere);
  EXPECT_TRUE(Near(Draw().At(16, 16), Color32(0, 255, 0, 255)));
}

TEST_F(Drawing, TransparentsBlendBackToFrontOverOpaques) {
  MakeCamera(32, 32, {0, 0, -5});
  Shape(PrimitiveType::Quad, {0, 0, 3}, Unlit(Color::white), {20, 20, 1});
  // Created nearest first, so only sorting puts the far one first.
  Shape(PrimitiveType::Quad, {0, 0, 0}, Unlit(Color(0, 0, 1, 0.5f), RenderQueue::Transparent), {4, 4, 1});
  Shape(PrimitiveType::Quad, {0, 0, 1}, Unlit(Color(1, 0, 0, 0.5f), RenderQueue::Transparent), {4, 4, 1});
  // white, then red at half, then blue at half: (0.5, 0.25, 0.75).
  EXPECT_TRUE(Near(Draw().At(16, 16), Color32(128, 64, 191, 255)));
}

// Runs one renderer through several filters. Queue, layer and rendering layer must all match, and
// each failing case breaks just one of them.
TEST_F(Drawing, FilteringSelectsByQueueRangeLayerAndRenderingLayer) {
  auto* go = GameObject::Create("Light");
  go->SetLayer(8);
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(Material::Create("Test/Unlit"));
  // Mask 2 shares no bit with a filter mask of 1 but does share one with 3, which decides the last
  // two cases.
  r->renderingLayerMask = 2;
  struct Case {
    int queue;
    FilteringSettings filter;
    bool passes;
  } cases[] = {
      {3000, {RenderQueueRange::transparent(), 1 << 8}, true},
      {2000, {RenderQueueRange::transparent(), 1 << 8}, false},
      {3000, {RenderQueueRange::transparent(), 1 << 9}, false},
      {2000, {RenderQueueRange::opaque(), -1}, true},
      {3000, {RenderQueueRange::all(), -1, 1}, false},
      {3000, {RenderQueueRange::all(), -1, 3}, true},
  };
  for (const Case& c : cases) {
    r->sharedMaterial()->SetRenderQueue(c.queue);
    EXPECT_EQ(ScriptableRenderContext::Passes(*r, c.filter), c.passes)
        << "queue " << c.queue << ", layers " << c.filter.layerMask.value;
  }
}

// The return value says whether a new target was made. Callers can then ask on each frame and pay
// for an allocation only when something differs.
TEST_F(Drawing, RenderTargetsReallocateOnlyWhenTheirDescriptionChanges) {
  Ref<RenderTexture> handle;
  const RenderTextureDescriptor d{64, 32, RenderTextureFormat::DefaultHDR, 0};
  EXPECT_TRUE(RenderTexture::ReAllocateIfNeeded(handle, d, FilterMode::Point, TextureWrapMode::Repeat, false, 1, 0, ""));
  RenderTexture* first = handle.Get();
  // An identical request must keep the very same object, so pointers held elsewhere stay usable.
  EXPECT_FALSE(RenderTexture::ReAllocateIfNeeded(handle, d, FilterMode::Point, TextureWrapMode::Repeat, false, 1, 0, ""));
  EXPECT_EQ(handle.Get(), first);
  // One more pixel of width is enough to force a new target.
  EXPECT_TRUE(RenderTexture::ReAllocateIfNeeded(handle, {65, 32, RenderTextureFormat::DefaultHDR, 0}, FilterMode::Point,
                                                TextureWrapMode::Repeat, false, 1, 0, ""));
  EXPECT_NE(handle.Get(), nullptr);
  EXPECT_EQ(handle->width(), 65);
  // The size is unchanged here; the filter mode alone causes the new allocation.
  EXPECT_TRUE(RenderTexture::ReAllocateIfNeeded(handle, {65, 32, RenderTextureFormat::DefaultHDR, 0}, FilterMode::Bilinear,
                                                TextureWrapMode::Repeat, false, 1, 0, ""));
}

TEST_F(Drawing, PooledCommandBuffersAreReusedAndAReleaseTwiceIsRefused) {
  CommandBuffer* a = CommandBufferPool::Get("A");
  // Leaves a command behind so that the check below proves the buffer is emptied before it is
  // handed out again. The null mesh and material do no harm because the buffer is never executed.
  a->DrawMesh(nullptr, Matrix4x4::identity, nullptr);
  CommandBufferPool::Release(a);
  CommandBuffer* b = CommandBufferPool::Get("B");
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->name(), "B");
  EXPECT_TRUE(b->commands().empty());
  CommandBufferPool::Release(b);
  // The second release must be refused with a log message; accepting it could let two later
  // callers receive the same buffer.
  CommandBufferPool::Release(b);
  EXPECT_TRUE(log.Contains("released twice"));
}

TEST_F(Drawing, UiImagesFillTheirRectanglesOverTheScene) {
  MakeCamera(100, 80, {0, 0, -5});
  Shape(PrimitiveType::Quad, {0, 0, 0}, Unlit(Color::blue), {20, 20, 1});
  Canvas* canvas = MakeCanvas("Canvas");
  auto* bar = GameObject::Create("Bar", RectTransform::StaticType());
  // The cast holds because the object was created with a RectTransform in place of the plain
  // transform.
  auto* rt = static_cast<RectTransform*>(bar->transform());
  rt->SetParent(canvas->transform(), false);
  // With anchors and pivot all at the bottom-left corner, the anchored position is the bar's
  // corner on the canvas and the size delta is its full size.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({40, 20});
  rt->SetAnchoredPosition({10, 10});
  auto* image = bar->AddComponent<Image>();
  image->color = Color::green;
  image->SetFillAmount(0.5f);
  const Picture p = Draw();
  // Bottom-left at (10, 10), 40 x 20, filled to half: x 10..30 green, 30..50 the blue scene.
  EXPECT_TRUE(Near(p.At(20, 79 - 20), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(p.At(40, 79 - 20), Color32(0, 0, 255, 255)));
  // Height 40 lies above the bar, whose top edge is at 30, so the scene shows through.
  EXPECT_TRUE(Near(p.At(20, 79 - 40), Color32(0, 0, 255, 255)));
}

TEST_F(Drawing, ARectangleClipCutsWhatIsDrawnBelowItAndNothingElse) {
  MakeCamera(100, 80, {0, 0, -5});
  Canvas* canvas = MakeCanvas("Canvas");
  // A 40 x 20 window at (10, 10) holding a green picture twice its size; a red mark after it.
  auto place = [&](const char* name, Transform* parent, Vector2 at, Vector2 size) {
    auto* go = GameObject::Create(name, RectTransform::StaticType());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return go;
  };
  GameObject* window = place("Window", canvas->transform(), {10, 10}, {40, 20});
  window->AddComponent<RectClip>();
  // Positions are relative to the window, so the picture covers x -10 to 70 and y 0 to 40 on the
  // canvas. Without the clip it would colour both pixels tested outside the window.
  place("Picture", window->transform(), {-20, -10}, {80, 40})->AddComponent<Image>()->color = Color::green;
  // A child of the canvas and not of the window, so it checks that the clip ends with the window's
  // own children.
  place("Mark", canvas->transform(), {60, 50}, {10, 10})->AddComponent<Image>()->color = Color::red;
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(30, 79 - 20), Color32(0, 255, 0, 255))) << "inside the window";
  EXPECT_TRUE(Near(p.At(5, 79 - 20), Color32(0, 0, 0, 255))) << "left of the window";
  EXPECT_TRUE(Near(p.At(30, 79 - 35), Color32(0, 0, 0, 255))) << "above the window";
  EXPECT_TRUE(Near(p.At(65, 79 - 55), Color32(255, 0, 0, 255))) << "a sibling drawn after the window is not clipped";
}

TEST_F(Drawing, UiImagesShowTheirSpritesRegionAndAMissingFileDrawsPlainOnce) {
  MakeCamera(40, 40, {0, 0, -5});
  // A 4 x 2 picture: left half red, right half blue.
  const uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255,
                            255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  std::filesystem::create_directories(contentDir / "ui");
  // The last argument is the row length in bytes: 4 pixels of 4 bytes make 16.
  ASSERT_TRUE(stbi_write_png((contentDir / "ui/halves.png").c_str(), 4, 2, 4, pixels, 16));
  // The region starts at x 2 and is 2 wide, so it takes only the blue half. Any red in the result
  // would mean the region was ignored.
  WriteContent("assets/ui/right.asset.json", R"({"type": "Sprite", "texture": "ui/halves.png", "rect": [2, 0, 2, 2]})");
  // Names a picture that is never written, so this sprite has no pixels to show.
  WriteContent("assets/ui/gone.asset.json", R"({"type": "Sprite", "texture": "ui/gone.png", "rect": [0, 0, 2, 2]})");
  Canvas* canvas = MakeCanvas("Canvas");
  auto* left = Stretch("Left", canvas->gameObject());
  // Ends the left image at the middle of the canvas; the right one starts there, so each covers
  // half the picture.
  static_cast<RectTransform*>(left->transform())->SetAnchorMax({0.5f, 1});
  left->AddComponent<Image>()->sprite = Content::LoadAsset<Sprite>("ui/right");
  auto* right = Stretch("Right", canvas->gameObject());
  static_cast<RectTransform*>(right->transform())->SetAnchorMin({0.5f, 0});
  right->AddComponent<Image>()->sprite = Content::LoadAsset<Sprite>("ui/gone");
  Picture p = Draw();
  // Drawing a second time shows that the missing file is reported once and not once per frame.
  p = Draw();
  EXPECT_TRUE(Near(p.At(10, 20), Color32(0, 0, 255, 255)));
  EXPECT_TRUE(Near(p.At(30, 20), Color32(255, 255, 255, 255)));
  EXPECT_EQ(log.Count("ui/gone.png"), 1);
}

// Counts bright pixels instead of comparing glyph shapes, so the test does not depend on the exact
// outlines of the font.
TEST_F(Drawing, TextIsRasterisedInsideItsRectangle) {
  MakeCamera(120, 60, {0, 0, -5});
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* label = Stretch("Label", canvas->gameObject());
  auto* text = label->AddComponent<Text>();
  text->text = "HUD 42";
  text->fontSize = 24;
  text->color = Color::white;
  const Picture p = Draw();
  int lit = 0, litOutsideBand = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y).r > 128) {
        ++lit;
        // The picture is 60 rows high, so rows 15 to 45 are the middle band around row 30.
        if (y < 15 || y > 45) ++litOutsideBand;
      }
  EXPECT_GT(lit, 40);  // glyphs, not a filled box
  // Half of the picture's 7200 pixels; a solid box over the whole label would exceed it.
  EXPECT_LT(lit, 120 * 30);
  EXPECT_EQ(litOutsideBand, 0);  // centred vertically
}

TEST_F(Drawing, PicturesAreAskedForThroughTheFrameLoopAndSavedAsPng) {
  std::string error;
  ASSERT_TRUE(Graphics::Attach(error)) << error;
  MakeCamera(16, 8, {0, 0, -5});
  Shape(PrimitiveType::Quad, {0, 0, 0}, Unlit(Color::red), {20, 20, 1});
  Step(3);
  // Frames advance without being drawn as long as no picture has been requested.
  EXPECT_EQ(Graphics::framesDrawn(), 0u);  // nobody looked
  int taken = 0;
  Picture got;
  // The callback writes to local variables, so they have to outlive the steps below. It copies the
  // picture to keep it after the call returns.
  Graphics::RequestPicture([&](const Picture& p) {
    ++taken;
    got = p;
  });
  Step(2);
  // Two steps but a single picture: a request is answered once and does not repeat.
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(Graphics::framesDrawn(), 1u);
  const std::string file = (dataDir / "frame.png").string();
  ASSERT_TRUE(got.WritePng(file, error)) << error;
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels fixes the layout in memory, so the first three bytes are the red, green
  // and blue of the top-left pixel.
  unsigned char* png = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
  EXPECT_TRUE(Near(Color32(png[0], png[1], png[2], 255), Color32(255, 0, 0, 255)));
  stbi_image_free(png);
  // A picture without pixels must be refused with a reason, not written as a broken file.
  EXPECT_FALSE(Picture{}.WritePng(file, error));
  EXPECT_NE(error.find("empty"), std::string::npos);
}

TEST_F(Drawing, AnotherThreadCannotDraw) {
  MakeCamera(8, 8, {0, 0, -5});
  Draw();  // the context belongs to this thread
  std::string error;
  // Starts as true, so the test passes only if DrawNow really returned false.
  bool drew = true;
  std::thread([&] {
    Picture p;
    // The result and error are written on the other thread; the join makes them ready to read
    // below.
    drew = Graphics::DrawNow(p, error);
  }).join();
  EXPECT_FALSE(drew);
  EXPECT_NE(error.find("another thread"), std::string::npos) << error;
}

}  // namespace
