/*
 * Draws small scenes and the project's game scene, then reads pixels back to check the point light
 * pass, the cavity pass and the light components. In the small scenes, lights sit on a layer that
 * the pipeline's ordinary transparent mask leaves out, so the lights feature alone gathers them,
 * into an illumination texture. A test places its objects, installs a pipeline, calls Draw and
 * only then reads that texture. The game scene tests instead find their pixels by projecting world
 * points through the main camera.
 */
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/perlin.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_manager.h"
#include "game/player/player_accessor.h"
#include "game/world/map_manager.h"
#include "game/render/curvature_renderer_feature.h"
#include "game/render/custom_point_light_flicker.h"
#include "game/render/custom_point_light_overrider.h"
#include "game/render/custom_point_lights_renderer_feature.h"
#include "support/picture_test.h"

using namespace engine;
using namespace game;
using testsupport::PictureTest;

namespace {

// A layer index, not a mask: masks are built from it by shifting, 1 << 8 = 256.
constexpr int kLightLayer = 8;

// Fixture for scenes built by hand. Its helpers create objects straight into the current scene,
// and nothing is lit or drawn through a feature until Pipeline has been called.
class RenderPasses : public testsupport::GameTest, public PictureTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
  }

  // A camera 10 units above the origin looking straight down, over a w x h screen.
  Camera* TopDown(int w, int h) { return MakeCamera(w, h, {0, 10, 0}, {90, 0, 0}); }

  // The quad is turned 90 degrees about x so that it lies flat under the TopDown camera; unturned
  // it would be seen edge on.
  static GameObject* Light(const Vector3& at, float size, int layer = kLightLayer, int queue = RenderQueue::Transparent) {
    auto* go = GameObject::Create("Light");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({90, 0, 0});
    go->transform()->SetLocalScale({size, size, size});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Content::LoadAsset<Mesh>("meshes/quad"));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Content::LoadAsset<Material>("materials/point_light"));
    // The queue is changed through material(), which gives this renderer its own instance.
    // Changing the shared asset would move the other lights of the test to the same queue.
    if (queue != RenderQueue::Transparent) r->material()->SetRenderQueue(queue);
    return go;
  }

  static MeshRenderer* Shape(const char* mesh, const char* material, const Vector3& at, const Vector3& scale) {
    auto* go = GameObject::Create(mesh);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Content::LoadAsset<Mesh>(std::string("meshes/") + mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Content::LoadAsset<Material>(std::string("materials/") + material));
    return r;
  }

  // A pipeline of the given features.
  static RenderPipelineAsset* Pipeline(std::initializer_list<ScriptableRendererFeature*> features) {
    auto* asset = Content::CreateAsset<RenderPipelineAsset>();
    for (auto* f : features) asset->rendererFeatures.emplace_back(f);
    // Clears bit 8 and keeps the other layers. Without this the light quads would also be drawn
    // into the scene as plain transparents.
    asset->transparentLayerMask = ~(1 << kLightLayer);
    ScriptableRenderer::SetPipeline(asset);
    return asset;
  }

  // A pass is given its mask when constructed, and the feature has its pass by the time the
  // pipeline is installed, so the mask is set here, before the feature is handed over.
  static CustomPointLightsRendererFeature* LightsFeature() {
    auto* f = Content::CreateAsset<CustomPointLightsRendererFeature>();
    f->mask = 1 << kLightLayer;
    return f;
  }

  // Needs a texture, so a Draw with the feature installed must come first. The value is read from
  // the HDR target itself, not from the finished picture.
  static Color Illumination(CustomPointLightsRendererFeature& f, int x, int y) {
    return Graphics::ReadPixel(*f.pass->textureHandle, x, y);
  }
};

TEST_F(RenderPasses, TheFullScreenTriangleIsBuiltOnceUnreadableAndRebuiltAfterAReset) {
  auto* a = Content::CreateAsset<CurvatureRendererFeature>();
  auto* b = Content::CreateAsset<CurvatureRendererFeature>();
  a->Create();
  // The triangle is static and shared: the second Create must keep the first one's mesh, while
  // each feature still gets a pass of its own.
  Mesh* triangle = CurvatureRendererFeature::FULLSCREEN_TRIANGLE.Get();
  ASSERT_NE(triangle, nullptr);
  b->Create();
  EXPECT_EQ(CurvatureRendererFeature::FULLSCREEN_TRIANGLE.Get(), triangle);
  EXPECT_FALSE(triangle->isReadable());
  const Mesh::Data data = triangle->drawData();
  ASSERT_EQ(data.vertices.size(), 3u);
  // One triangle can cover the whole screen only by overshooting it. Clip space ends at 1, and
  // this corner reaches y = 3; likewise u runs to 2 on the last corner.
  EXPECT_EQ(data.vertices[1], Vector3(-1, 3, 0));
  EXPECT_EQ(data.uv[2], Vector2(2, 1));
  EXPECT_EQ(std::vector<int>(data.triangles.begin(), data.triangles.end()), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(a->curvaturePass->renderPassEvent, 450);
  EXPECT_NE(a->curvaturePass.get(), b->curvaturePass.get());

  Engine::Reset();
  // The static handle outlives the reset, so it has to read as empty here for the next Create to
  // build a new mesh.
  EXPECT_FALSE(CurvatureRendererFeature::FULLSCREEN_TRIANGLE);  // never a freed mesh
  auto* c = Content::CreateAsset<CurvatureRendererFeature>();
  c->Create();
  EXPECT_TRUE(CurvatureRendererFeature::FULLSCREEN_TRIANGLE);
}

// Builds the pass directly, with no feature, camera or drawing, and looks only at what its
// constructor sets up.
TEST_F(RenderPasses, ThePointLightPassDrawsTransparentsOfItsMaskWithTheForwardTagsInOrder) {
  CustomPointLightsPass pass(1 << kLightLayer, 450);
  EXPECT_EQ(pass.renderPassEvent, 450);
  EXPECT_EQ(pass.tagIdList[0].name, "UniversalForward");
  EXPECT_EQ(pass.tagIdList[1].name, "UniversalPipeline");
  EXPECT_EQ(pass.filter.renderQueueRange.lowerBound, RenderQueueRange::transparent().lowerBound);
  EXPECT_EQ(pass.filter.layerMask.value, 1 << kLightLayer);
  EXPECT_EQ(pass.textureDescriptor.colorFormat, RenderTextureFormat::DefaultHDR);
  EXPECT_EQ(pass.textureDescriptor.depthBufferBits, 0);
  // Nothing is overridden, so each light material's own blend and depth state applies.
  EXPECT_EQ(pass.stateBlock.mask, RenderStateBlock::Mask::Nothing);
  EXPECT_STREQ(CustomPointLightsPass::RENDER_TARGET_PROPERTY, "_pointLightIllumination");
}

TEST_F(RenderPasses, LightsOutsideTheMaskOrInAnOpaqueQueueNeverReachTheIllumination) {
  TopDown(40, 40);
  CustomPointLightsRendererFeature* f = LightsFeature();
  Pipeline({f});
  // One light qualifies and sits at the centre. The other two each break one condition, and stand
  // on opposite sides so that a failure tells which one leaked.
  Light({0, 0, 0}, 4);
  Light({-3, 0, 0}, 2, kLightLayer + 1);
  Light({3, 0, 0}, 2, kLightLayer, RenderQueue::Geometry);
  Draw();
  ASSERT_TRUE(f->pass->textureHandle);
  EXPECT_EQ(Shader::GetGlobalTexture("_pointLightIllumination"), f->pass->textureHandle.Get());
  EXPECT_GT(Illumination(*f, 20, 20).r, 0.5f);  // the light of the mask, at the centre
  // x = -3 and x = 3 are 3 / (10 tan 30) of the half-width off the centre.
  const int offset = int(20 * 3 / (10 * std::tan(30 * Mathf::Deg2Rad)));
  // The half-width seen is 10 * tan 30 = 5.77 units, so offset is 20 * 3 / 5.77 = 10.39, cut to
  // 10, and pixels 10 and 30 are read. An exact 0 also needs the centre light to end short of x =
  // 3.
  EXPECT_EQ(Illumination(*f, 20 - offset, 20).r, 0.0f) << "outside the mask";
  EXPECT_EQ(Illumination(*f, 20 + offset, 20).r, 0.0f) << "in an opaque queue";
}

TEST_F(RenderPasses, TheIlluminationFollowsTheScreenSizeAndIsClearedEveryFrame) {
  TopDown(32, 32);
  CustomPointLightsRendererFeature* f = LightsFeature();
  Pipeline({f});
  GameObject* light = Light({0, 0, 0}, 3);
  Draw();
  RenderTexture* first = f->pass->textureHandle.Get();
  EXPECT_EQ(first->width(), 32);
  EXPECT_EQ(first->descriptor().colorFormat, RenderTextureFormat::DefaultHDR);
  EXPECT_EQ(first->filterMode, FilterMode::Point);
  EXPECT_GT(Illumination(*f, 16, 16).r, 0.5f);

  // At x = 100 the light is far outside the 5.77 units in view. With no light left to draw, the
  // pass must still clear its target.
  light->transform()->SetPosition({100, 0, 0});
  Draw();
  EXPECT_EQ(f->pass->textureHandle.Get(), first) << "same size, same texture";
  EXPECT_EQ(Illumination(*f, 16, 16), Color(0, 0, 0, 0)) << "nothing left of the earlier frame";

  // Starts from a copy of the current resolution, so only the size changes. Width and height
  // differ, which would expose swapped sides.
  Resolution r = Screen::currentResolution();
  r.width = 48;
  r.height = 40;
  Screen::SetCurrentResolution(r);
  Draw();
  ASSERT_TRUE(f->pass->textureHandle);
  // The old pointer is only compared, never read, as its texture may already be gone.
  EXPECT_NE(f->pass->textureHandle.Get(), first);
  EXPECT_EQ(f->pass->textureHandle->width(), 48);
  EXPECT_EQ(f->pass->textureHandle->height(), 40);
}

TEST_F(RenderPasses, ACameraWithoutPixelsSkipsThePassAndTheTargetGoesWithTheFeature) {
  CustomPointLightsRendererFeature* f = LightsFeature();
  Pipeline({f});
  CommandBuffer cmd;
  // Configure is called by hand with a 0 x 0 target. It must return before it allocates a texture
  // or records a command.
  f->pass->Configure(cmd, {0, 0, RenderTextureFormat::ARGB32, 24});
  EXPECT_FALSE(f->pass->textureHandle);
  EXPECT_TRUE(cmd.commands().empty());

  TopDown(16, 16);
  Light({0, 0, 0}, 3);
  Draw();
  // This Ref does not keep the texture alive; it turns empty once the texture is destroyed, which
  // is how the release is seen below.
  Ref<RenderTexture> target = f->pass->textureHandle;
  ASSERT_TRUE(target);
  ScriptableRenderer::SetPipeline(nullptr);
  EXPECT_FALSE(target) << "released when the pipeline lets the feature go";
}

TEST_F(RenderPasses, TheSceneIsBrighterWhereThePointLightsFall) {
  TopDown(60, 60);
  Pipeline({LightsFeature()});
  // A dark ambient colour keeps the unlit floor dim, so that the point light makes a clear
  // difference.
  Shader::SetGlobalColor("_zeltoAmbiance_shadowColor", Color(0.1f, 0.1f, 0.1f, 1));
  Shape("plane", "forest_floor", {0, 0, 0}, {2, 1, 2});
  // Raised 0.05 so the quad doesn't share the floor's plane.
  Light({-3, 0.05f, 0}, 4);
  Draw();
  const Picture p = Draw();
  // 30 pixels span 5.77 units, so pixel 15 looks at about x = -2.9, right by the light, and pixel
  // 50 at about x = 3.8, nearly 7 units away.
  const float near = Brightness(p.At(30 - 15, 30)), far = Brightness(p.At(30 + 20, 30));
  EXPECT_GT(near, far * 2) << "near the light " << near << ", far from it " << far;
}

TEST_F(RenderPasses, TheCavityPassDarkensTheGroundAlongAnOutlineAndLeavesFlatGroundAlone) {
  TopDown(80, 80);
  Shader::SetGlobalColor("_zeltoAmbiance_shadowColor", Color(0.4f, 0.4f, 0.4f, 1));
  Shape("plane", "base_ground", {0, 0, 0}, {2, 1, 2});
  Shape("cube", "base_hut", {0, 1, 0}, {4, 2, 4});
  // The first picture is taken without any features, as the baseline; the same scene is then drawn
  // again with the cavity pass as the one addition.
  ScriptableRenderer::SetPipeline(nullptr);
  const Picture plain = Draw();
  Pipeline({Content::LoadAsset<CurvatureRendererFeature>("render/curvature")});
  const Picture cavity = Draw();
  // The cube's top covers x 40 +- 16 at this distance; its outline on the ground is just outside.
  const int edge = 40 + int(40 * 2 / (8 * std::tan(30 * Mathf::Deg2Rad))) + 1;
  // The cube's top is 8 units from the camera, where the half-width seen is 4.62. That gives 40 *
  // 2 / 4.62 = 17.3, cut to 17, so edge is 40 + 17 + 1 = 58. The pass must take at least 15
  // percent off the brightness there.
  EXPECT_LT(Brightness(cavity.At(edge, 40)), Brightness(plain.At(edge, 40)) * 0.85f);
  EXPECT_TRUE(Near(cavity.At(5, 5), plain.At(5, 5), 3)) << "flat ground";
  EXPECT_TRUE(Near(cavity.At(40, 40), plain.At(40, 40), 3)) << "flat top";
}

// The sine stands at 0, leaving the intensity of 2. Noise is mapped from 0..1 to -1..1 and scaled
// by the range, so a noise of 0.75 would give 2 + 0.5 * 0.5 = 2.25. Type 7 matches neither wave
// and must leave the intensity as it is.
TEST_F(RenderPasses, AFlickerOfFrequencyZeroHoldsItsWaveAtTheStart) {
  struct Case {
    CustomPointLightFlicker::FlickerType type;
    float expected;
  } cases[] = {
      {CustomPointLightFlicker::FlickerType::Sine, 2.0f},
      {CustomPointLightFlicker::FlickerType::Perlin, 2.0f + (2 * Perlin::Noise1D(0) - 1) * 0.5f},
      {CustomPointLightFlicker::FlickerType(7), 2.0f},
  };
  for (const Case& c : cases) {
    GameObject* light = Light({0, 0, 0}, 1);
    // Kept inactive while the fields are filled in, so the components first run with the values of
    // this case.
    light->SetActive(false);
    light->AddComponent<CustomPointLightOverrider>();
    auto* flicker = light->AddComponent<CustomPointLightFlicker>();
    flicker->type = c.type;
    flicker->intensity = 2;
    flicker->frequency = 0;
    flicker->range = 0.5f;
    light->SetActive(true);
    StepSeconds(0.5);
    // The offset is a whole number from 0 to 99. At frequency 0 it must not show in the result, or
    // the expected values could not be fixed.
    EXPECT_EQ(flicker->timeOffset, std::floor(flicker->timeOffset));
    EXPECT_GE(flicker->timeOffset, 0);
    EXPECT_LE(flicker->timeOffset, 99);
    auto* overrider = light->GetComponent<CustomPointLightOverrider>();
    ASSERT_TRUE(overrider->material);
    EXPECT_NE(overrider->material.Get(), Content::LoadAsset<Material>("materials/point_light")) << "its own instance";
    EXPECT_FLOAT_EQ(overrider->material->GetFloat(CustomPointLightOverrider::intenisityID), c.expected) << int(c.type);
  }
}

TEST_F(RenderPasses, AFlickerOrOverriderMissingItsPartsWarnsOnceAndDoesNothing) {
  auto* bare = GameObject::Create("Bare");
  bare->AddComponent<CustomPointLightFlicker>();
  auto* lonely = GameObject::Create("Lonely");
  auto* overrider = lonely->AddComponent<CustomPointLightOverrider>();
  // Several frames pass and the setters are called as well, so a warning repeated per frame or per
  // call would push the counts above 1.
  Step(5);
  overrider->SetIntensity(3);
  overrider->SetTint(Color::red);
  EXPECT_EQ(overrider->GetTint(), Color());
  EXPECT_EQ(log.Count("'Bare' has no CustomPointLightOverrider"), 1);
  EXPECT_EQ(log.Count("'Lonely' has no mesh renderer with a material"), 1);
}

TEST_F(RenderPasses, OverriderSetsTintIntensityAndFalloffOnItsOwnMaterialAndDestroysIt) {
  GameObject* light = Light({0, 0, 0}, 1);
  auto* overrider = light->AddComponent<CustomPointLightOverrider>();
  overrider->SetTint(Color::green);
  overrider->SetIntensity(4);
  overrider->SetFalloff(2);
  Material* own = overrider->material.Get();
  EXPECT_EQ(overrider->GetTint(), Color::green);
  EXPECT_EQ(own->GetFloat("_Falloff"), 2.0f);
  // The shared asset keeps its own tint; writing to it would recolour every light that uses the
  // material.
  EXPECT_EQ(Content::LoadAsset<Material>("materials/point_light")->GetColor("_Tint"), Color(1, 0.72f, 0.42f, 1));
  Ref<Material> ref = own;
  Object::Destroy(light);
  // Destroy is deferred, so a step has to pass before the material can be gone along with its
  // light.
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// The game scene of the project's content, drawn through its pipeline.
class RunPictures : public testsupport::GameTest, public PictureTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
    Screen::SetCurrentResolution({270, 480, {60, 1}});
    SceneManager::SetBuildList(Content::LoadBuildList());
    // The 2 is an index into the build list, which must therefore be set first.
    SceneManager::LoadScene(2);
    // The player is looked up only after the level session is running; before that the accessor
    // may still be empty.
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    ScriptableRenderer::SetPipeline(Content::LoadAsset<RenderPipelineAsset>("render/pipeline"));
    player = game::PlayerAccessor::instance.Get();
    ASSERT_NE(player, nullptr);
  }

  // The picture pixel of a world point.
  Color32 At(const Picture& p, const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    // Screen y grows upwards while picture rows count down from the top, hence the flip: with 480
    // rows, y = 100 is row 379. Points passed in should be in view.
    return p.At(int(s.x), p.height - 1 - int(s.y));
  }

  game::PlayerAccessor* player = nullptr;
};

TEST_F(RunPictures, ThePlayerShowsInItsColourWhereTheCameraProjectsIt) {
  StepSeconds(1);
  const Picture p = Draw();
  // Aims 1.2 units above the player's position, at the body and not at the ground under it.
  const Color32 body = At(p, player->transform()->position() + Vector3(0, 1.2f, 0));
  // The player's material is orange: red well above green, green well above blue.
  EXPECT_GT(body.r, body.g + 40) << int(body.r) << " " << int(body.g) << " " << int(body.b);
  EXPECT_GT(body.g, body.b + 20) << int(body.g) << " " << int(body.b);
}

TEST_F(RunPictures, OnAMapTheGroundIsBrighterNearTheTorchThanFarFromIt) {
  game::MapManager::instance->LoadMap(0);
  StepSeconds(2);
  const Picture p = Draw();
  const Vector3 feet = player->transform()->position();
  // The points lie 1.5 and about 9.8 units from the player, since the root of 81 + 16 is 9.85.
  // Comparing them as a ratio leaves the map's overall brightness out of it.
  const float near = Brightness(At(p, feet + Vector3(1.5f, 0, 0))), far = Brightness(At(p, feet + Vector3(9, 0, 4)));
  EXPECT_GT(near, far * 1.5f) << "near the torch " << near << ", far from it " << far;
}

}  // namespace
