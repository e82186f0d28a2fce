/*
 * Tests the material and shader helpers against a Zelto/Toon material shared by the fixture. The
 * overrider is exercised on objects built by Make: it keeps tint, alpha, texture and pulse on its
 * own copy of the material, and puts outline values in the renderer's property block. The fade
 * helpers work on the material instance of a bare renderer instead. Tests advance time with Step,
 * StepSeconds or RunUntil, so an effect can be checked right after the call and again some frames
 * later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "foundation/register_types.h"
#include "foundation/shaders/zelto_material_overrider.h"
#include "foundation/shaders/zelto_shader_extensions.h"
#include "foundation/shaders/zelto_shader_utilities.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::ZeltoMaterialOverrider;
using zelto::ZeltoShaderExtensions;
using zelto::ZeltoShaderType;
using Toon = zelto::ZeltoShaderUtilities::ZeltoToonKeywords;
using Pass = zelto::ZeltoShaderUtilities::ZeltoPassKeywords;

namespace {

// The material settings that must change together when a material switches between opaque and
// transparent. ExpectSurface compares them one by one, so a failure shows which setting was left
// behind.
struct Surface {
  std::string renderType;
  float surface;
  int zWrite, srcBlend, dstBlend;
  bool keyword;
  int queue;
};

Surface Read(const Material* m) {
  return {m->GetTag("RenderType"), m->GetFloat("_Surface"), m->GetInt("_ZWrite"), m->GetInt("_SrcBlend"),
          m->GetInt("_DstBlend"), m->IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"), m->renderQueue()};
}

void ExpectSurface(const Material* m, const Surface& e) {
  const Surface s = Read(m);
  EXPECT_EQ(s.renderType, e.renderType);
  EXPECT_EQ(s.surface, e.surface);
  EXPECT_EQ(s.zWrite, e.zWrite);
  EXPECT_EQ(s.srcBlend, e.srcBlend);
  EXPECT_EQ(s.dstBlend, e.dstBlend);
  EXPECT_EQ(s.keyword, e.keyword);
  EXPECT_EQ(s.queue, e.queue);
}

const Surface kTransparent{"Transparent", 1, 0, 5, 10, true, 3000};
// The opaque state has an empty RenderType tag, so going back from transparent has to clear the
// tag as well as reset the numbers.
const Surface kOpaque{"", 0, 1, 1, 0, false, 2000};

TEST(ShaderProperties, HoldersNameTheShaderInterface) {
  EXPECT_EQ(Shader::PropertyName(Toon::alpha), "_alpha");
  // The C++ names need not match the shader's strings: maskColor stands for _alphaOverride and
  // alphaClip for _ClipAlpha. The strings are what the shader is addressed by, so they are pinned
  // here.
  EXPECT_EQ(Shader::PropertyName(Toon::maskColor), "_alphaOverride");
  EXPECT_EQ(Shader::PropertyName(Toon::alphaClip), "_ClipAlpha");
  EXPECT_EQ(Shader::PropertyName(zelto::ZeltoShaderUtilities::StandardKeywords::baseColor), "_BaseColor");
  EXPECT_EQ(Shader::PropertyName(Pass::outlineThickness), "_outlineThickness");
  EXPECT_EQ(Toon::tint, Shader::PropertyToID("_tint"));
}

class Shaders : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zelto::RegisterFoundationTypes();
    // No tint is set on the shared material. The copy test relies on that when it uses HasColor to
    // prove that SetTint did not reach it.
    shared = Material::Create("Zelto/Toon");
    shared->SetName("Toon");
    shared->SetFloat(Toon::alpha, 1.0f);
    shared->SetFloat(Pass::outlineThickness, 0.05f);
  }

  // An object with a mesh renderer on the shared material and, unless told, an overrider.
  GameObject* Make(const std::string& name, bool outlines = false) {
    GameObject* go = GameObject::Create(name);
    // The object stays inactive while the fields are filled in, so the overrider has its settings
    // before activation. Tests read the property block straight after Make returns.
    go->SetActive(false);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    auto* o = go->AddComponent<ZeltoMaterialOverrider>();
    o->overrideDefaultOutlineProperties = outlines;
    o->outlineAlpha = 3.0f;  // beyond the editor's range
    o->outlineThickness = 0.02f;
    go->SetActive(true);
    return go;
  }

  Material* shared = nullptr;
};

TEST_F(Shaders, SetZeltoShaderWritesEitherSurface) {
  Material* m = Material::Create("Zelto/Toon");
  ZeltoShaderExtensions::SetZeltoShader(m, ZeltoShaderType::Transparent);
  ExpectSurface(m, kTransparent);
  ZeltoShaderExtensions::SetZeltoShader(m, ZeltoShaderType::Opaque);
  ExpectSurface(m, kOpaque);
}

TEST_F(Shaders, OverriderWorksOnItsOwnCopyAndDestroysItWithItself) {
  GameObject* go = Make("Bat");
  auto* o = go->GetComponent<ZeltoMaterialOverrider>();
  ASSERT_TRUE(o->overriddenMaterial);
  EXPECT_NE(o->overriddenMaterial.Get(), shared);
  o->SetTint(Color::red);
  EXPECT_EQ(o->GetTint(), Color::red);
  EXPECT_FALSE(shared->HasColor(Toon::tint));
  // A Ref turns false once its object is destroyed, which lets the test watch the copy after the
  // overrider is gone. Destroy is deferred, hence the Step before the check.
  Ref<Material> copy(o->overriddenMaterial.Get());
  Object::Destroy(go);
  Step();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Ref<Material>(shared));
}

TEST_F(Shaders, AlphaSwitchesTheSurfaceOnlyWhenTheModeChanges) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  Material* m = o->overriddenMaterial.Get();
  o->SetAlpha(0.5f);
  ExpectSurface(m, kTransparent);
  EXPECT_EQ(o->GetAlpha(), 0.5f);
  o->SetAlpha(1.0f);
  ExpectSurface(m, kOpaque);

  o->SetAlpha(0.3f);
  m->SetFloat("_Surface", 7.0f);  // a marker: a second switch would overwrite it
  o->SetAlpha(0.6f);
  EXPECT_EQ(m->GetFloat("_Surface"), 7.0f);
  EXPECT_EQ(o->GetAlpha(), 0.6f);
}

TEST_F(Shaders, AlphaJustBelowOneStaysOpaqueOnEveryCall) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  Material* m = o->overriddenMaterial.Get();
  // The largest float below 1 must count as opaque. Repeating the call checks that the surface
  // does not flip back when the alpha is already at this value.
  const float almostOne = std::nextafter(1.0f, 0.0f);
  o->SetAlpha(0.5f);
  for (int i = 0; i < 3; ++i) {
    o->SetAlpha(almostOne);
    ExpectSurface(m, kOpaque);
  }
  o->SetAlpha(0.999f);  // outside the tolerance: transparent
  ExpectSurface(m, kTransparent);
}

TEST_F(Shaders, CustomQueuesAreUsed) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  // The queues are changed after the overrider has become active, so the switch has to read the
  // current fields and not values cached at start-up.
  o->transparentQueue = 3100;
  o->opaqueQueue = 2100;
  o->SetAlpha(0.5f);
  EXPECT_EQ(o->overriddenMaterial->renderQueue(), 3100);
  o->SetAlpha(1.0f);
  EXPECT_EQ(o->overriddenMaterial->renderQueue(), 2100);
}

TEST_F(Shaders, NoTextureBindsTheWhiteTexture) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  Texture2D* stone = Texture2D::Create(2, 2, Color::gray);
  o->SetTexture(stone);
  EXPECT_EQ(o->GetTexture(), stone);
  o->SetTexture(nullptr);
  EXPECT_EQ(o->GetTexture(), Texture2D::whiteTexture());
}

TEST_F(Shaders, OutlineBlockIsAssignedOnlyWhenOverridden) {
  auto* plain = Make("Plain")->GetComponent<ZeltoMaterialOverrider>();
  EXPECT_FALSE(plain->overriddenRenderer->HasPropertyBlock()) << "the outline pass reads the material's own values";

  auto* outlined = Make("Outlined", true)->GetComponent<ZeltoMaterialOverrider>();
  const MaterialPropertyBlock& block = outlined->overriddenRenderer->propertyBlock();
  EXPECT_EQ(block.GetColor(Pass::outlineColor), Color(0, 0, 0, 1));
  EXPECT_EQ(block.GetFloat(Pass::outlineThickness), 0.02f);
  EXPECT_EQ(block.GetFloat(Pass::outlineAlpha), 1.0f) << "alpha is clamped to [0, 1]";

  outlined->SetOutlineThickness(0.5f);
  EXPECT_EQ(outlined->overriddenRenderer->propertyBlock().GetFloat(Pass::outlineThickness), 0.5f);
  EXPECT_EQ(outlined->overriddenRenderer->propertyBlock().GetColor(Pass::outlineColor), Color(0, 0, 0, 1))
      << "the block is assigned as a whole";
  // The outline colour must reach the renderer through the block alone; the material copy is left
  // without it.
  EXPECT_FALSE(outlined->overriddenMaterial->HasColor(Pass::outlineColor));
}

TEST_F(Shaders, PulseFlashesCountTimesAndARestartCountsAgain) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  // Counts changes from 0 to 1 between one frame and the next. A flash that is already on when
  // counting starts is not a rise, so a pulse of three shows up as one seen directly plus two
  // counted here.
  auto flashes = [&](int frames) {
    int rises = 0;
    float last = o->GetPulse();
    for (int i = 0; i < frames; ++i) {
      Step();
      const float now = o->GetPulse();
      rises += (now == 1.0f && last == 0.0f) ? 1 : 0;
      last = now;
    }
    return rises;
  };
  o->TriggerPulse(3, 0.1f);
  EXPECT_EQ(o->GetPulse(), 1.0f) << "the first flash starts at once";
  EXPECT_EQ(flashes(40), 2) << "the two flashes after the first";
  EXPECT_EQ(o->GetPulse(), 0.0f);

  o->TriggerPulse(3, 0.1f);
  flashes(9);  // mid-way through the count
  // The restart must drop the old sequence. Were it still running beside the new one, its flashes
  // could disturb the count of two expected below.
  o->TriggerPulse(3, 0.1f);
  EXPECT_EQ(o->GetPulse(), 1.0f);
  EXPECT_EQ(flashes(40), 2);
}

TEST_F(Shaders, PulseCutShortByDeactivationLeavesTheFlashOff) {
  GameObject* go = Make("Bat");
  auto* o = go->GetComponent<ZeltoMaterialOverrider>();
  o->TriggerPulse(5, 0.2f);
  Step(2);
  ASSERT_EQ(o->GetPulse(), 1.0f);
  go->SetActive(false);
  // Reactivation must not show the flash frozen at the moment of deactivation, nor resume the
  // remaining ones; the 60 frames below check for a late return.
  go->SetActive(true);
  EXPECT_EQ(o->GetPulse(), 0.0f);
  Step(60);
  EXPECT_EQ(o->GetPulse(), 0.0f);
}

TEST_F(Shaders, PulseGoesOnWhenOnlyTheComponentIsDisabled) {
  auto* o = Make("Bat")->GetComponent<ZeltoMaterialOverrider>();
  o->TriggerPulse(2, 0.1f);
  o->SetEnabled(false);
  EXPECT_EQ(o->GetPulse(), 1.0f);
  // A flash is on for 0.1 s and then off for 0.1 s. At 0.15 s the first has ended, at 0.25 s the
  // second is on, and at 0.45 s the count of two is used up.
  StepSeconds(0.15);
  EXPECT_EQ(o->GetPulse(), 0.0f);
  StepSeconds(0.1);
  EXPECT_EQ(o->GetPulse(), 1.0f) << "the second flash";
  StepSeconds(0.2);
  EXPECT_EQ(o->GetPulse(), 0.0f);
  o->SetEnabled(true);
  o->TriggerPulse(1, 0.1f);  // the finished pulse left nothing running
  EXPECT_EQ(o->GetPulse(), 1.0f);
}

TEST_F(Shaders, PulseWhoseRendererIsDestroyedStops) {
  GameObject* go = Make("Bat");
  auto* o = go->GetComponent<ZeltoMaterialOverrider>();
  o->TriggerPulse(5, 0.05f);
  // Only the renderer goes; the object and its overrider stay. The pulse must then end by itself,
  // and GetPulse must answer 0 with no material left to read.
  Object::Destroy(go->GetComponent<MeshRenderer>());
  Step(40);
  EXPECT_FALSE(o->overriddenMaterial);
  EXPECT_EQ(o->GetPulse(), 0.0f);
}

TEST_F(Shaders, AnimationsTweenThroughTheSettersAndEndWithTheOverrider) {
  GameObject* go = Make("Bat");
  auto* o = go->GetComponent<ZeltoMaterialOverrider>();
  o->SetTint(Color::black);
  // With linear easing from black to white, the red channel equals the elapsed fraction of the
  // tween, so a wide band around one half is enough to prove that it is under way.
  o->AnimateTint(Color::white, 0.2f).SetEase(Ease::Linear);
  o->AnimateAlpha(0.5f, 0.2f);
  // Runs from 0 to 0.1 in 0.2 seconds. Make left the outline override off, yet the end value is
  // read from the property block below, so the setter writes the block regardless of that flag.
  o->AnimateOutlineThickness(0.0f, 0.1f, 0.2f);
  Step(7);
  const Color midway = o->GetTint();
  EXPECT_GT(midway.r, 0.2f);
  EXPECT_LT(midway.r, 0.8f);
  StepSeconds(0.2);
  EXPECT_EQ(o->GetTint(), Color::white);
  EXPECT_EQ(o->GetAlpha(), 0.5f);
  ExpectSurface(o->overriddenMaterial.Get(), kTransparent);
  EXPECT_FLOAT_EQ(o->overriddenRenderer->propertyBlock().GetFloat(Pass::outlineThickness), 0.1f);

  o->AnimatePulse(0.0f, 1.0f, 1.0f);
  Step(3);
  EXPECT_TRUE(Tween::IsTweening(o));
  Object::Destroy(go);
  Step(2);
  // The pulse tween lasts a full second, so it can only be gone this early because it ended with
  // the overrider. A surviving tween would call a setter on a destroyed component.
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Shaders, ZeroDurationFadeSetsTheAlphaAtOnceAndCallsBackOneFrameLater) {
  GameObject* go = GameObject::Create("Prop");
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  int calls = 0;
  ZeltoShaderExtensions::Fade(r, 0.25f, 0.0f, [&](Renderer* done) {
    EXPECT_EQ(done, r);
    ++calls;
  });
  // Asked before the test itself calls material(), so a true answer can only come from what Fade
  // did.
  ASSERT_TRUE(r->HasMaterialInstance());
  EXPECT_EQ(r->material()->GetFloat(Toon::alpha), 0.25f);
  ExpectSurface(r->material(), kTransparent);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shared->GetFloat(Toon::alpha), 1.0f) << "the shared material is untouched";
}

TEST_F(Shaders, FadeToOneEndsOpaqueAndRunsOnTheLibrarysHost) {
  GameObject* go = GameObject::Create("Prop");
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  // The fade needs a start other than its target: the shared material's alpha is already 1.
  r->material()->SetFloat(Toon::alpha, 0.0f);
  ZeltoShaderExtensions::Fade(r, 1.0f, 0.5f);
  // The routine runs on a separate host in the DontDestroyOnLoad scene and not on Prop, so the
  // fade needs no component of its own on the faded object.
  GameObject* host = GameObject::Find("ZeltoRoutineHost");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->scene()->name(), "DontDestroyOnLoad");
  Step(10);
  const float midway = r->material()->GetFloat(Toon::alpha);
  // Ten frames must cover between a fifth and a half of the fade. The surface stays transparent
  // until the alpha arrives at 1.
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.5f);
  ExpectSurface(r->material(), kTransparent);
  Step(25);
  EXPECT_EQ(r->material()->GetFloat(Toon::alpha), 1.0f);
  ExpectSurface(r->material(), kOpaque);
}

TEST_F(Shaders, FadeWhoseRendererIsDestroyedStopsWithoutTouchingIt) {
  GameObject* go = GameObject::Create("Prop");
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  int calls = 0;
  // The callback is handed the renderer, so calling it after the destruction would pass on a dead
  // object. The count has to stay 0 long after the fade was cut off.
  ZeltoShaderExtensions::Fade(r, 0.0f, 0.5f, [&](Renderer*) { ++calls; });
  Step(5);
  Object::Destroy(go);
  Step(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(Shaders, FadeOutAndDestroyRemovesTheObjectAndItsCopyAfterTheFade) {
  GameObject* go = GameObject::Create("Prop");
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  ZeltoShaderExtensions::FadeOutAndDestroy(r, 0.25f);
  Ref<GameObject> object(go);
  // Taken while the renderer still exists, since it cannot be asked for its material afterwards.
  Ref<Material> copy(r->material());
  Step(14);
  EXPECT_TRUE(object);
  // The object must outlive the first 14 frames; the limit of 8 leaves room for the end of the
  // fade and the deferred destruction.
  EXPECT_TRUE(RunUntil([&] { return !object; }, 8));
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Ref<Material>(shared));
}

}  // namespace
