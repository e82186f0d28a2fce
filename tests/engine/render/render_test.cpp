/*
 * Checks the data that rendering works from, without drawing anything: shader property ids,
 * materials, renderers, property blocks, textures and meshes. Property names map to ids that stay
 * the same for the whole process, and materials and property blocks can be read by those ids.
 * Assets are written as JSON into the test's content folder and loaded through Content, which is
 * also how bad files are shown to fail. Several tests reset the engine or step a frame, since
 * ownership only shows once objects are destroyed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

TEST(ShaderPropertyIds, OneStableIdPerName) {
  const int a = Shader::PropertyToID("_render_test_a");
  EXPECT_EQ(Shader::PropertyToID("_render_test_a"), a);
  EXPECT_NE(Shader::PropertyToID("_render_test_b"), a);
  EXPECT_EQ(Shader::PropertyName(a), "_render_test_a");
  // An id that was never given out yields an empty name, not an error.
  EXPECT_EQ(Shader::PropertyName(-1), "");
}

class Render : public testsupport::EngineTest {};

// Code may keep an id for the life of the process, so a reset must not hand out the ids anew.
TEST_F(Render, IdsSurviveAnEngineReset) {
  const int id = Shader::PropertyToID("_kept");
  Engine::Reset();
  EXPECT_EQ(Shader::PropertyToID("_kept"), id);
}

// Takes a material from JSON to object, to JSON and into a second object, so loading and dumping
// have to agree on names and layout.
TEST_F(Render, MaterialLoadsPropertiesByNameAndDumpsThemBack) {
  WriteContent("assets/textures/stone.asset.json", R"({"type": "Texture2D", "width": 1, "height": 1})");
  WriteContent("assets/materials/toon.asset.json", R"({"type": "Material", "shader": "Zelto/Toon",
    "renderQueue": 2450, "keywords": ["_FOG"], "tags": [{"name": "RenderType", "value": "Cutout"}],
    "floats": [{"name": "_alpha", "value": 0.5}], "ints": [{"name": "_ZWrite", "value": 1}],
    "colors": [{"name": "_tint", "value": [1, 0, 0, 1]}], "vectors": [{"name": "_Tiling", "value": [2, 2, 0, 0]}],
    "textures": [{"name": "_tex", "value": {"asset": "textures/stone"}}]})");
  auto* m = Content::LoadAsset<Material>("materials/toon");
  EXPECT_EQ(m->shaderName(), "Zelto/Toon");
  EXPECT_EQ(m->renderQueue(), 2450);
  EXPECT_TRUE(m->IsKeywordEnabled("_FOG"));
  EXPECT_EQ(m->GetTag("RenderType"), "Cutout");
  EXPECT_EQ(m->GetFloat(Shader::PropertyToID("_alpha")), 0.5f);
  EXPECT_EQ(m->GetInt("_ZWrite"), 1);
  EXPECT_EQ(m->GetColor("_tint"), Color::red);
  EXPECT_EQ(m->GetVector(Shader::PropertyToID("_Tiling")), Vector4(2, 2, 0, 0));
  // The texture reference must resolve to the same object that loading the asset directly gives.
  EXPECT_EQ(m->GetTexture(Shader::PropertyToID("_tex")), Content::LoadAsset<Texture2D>("textures/stone"));

  const nlohmann::json dump = Content::Dump(m);
  EXPECT_EQ(dump["floats"][0]["name"], "_alpha");
  // The dump refers to the texture by its asset path and does not embed its contents.
  EXPECT_EQ(dump["textures"][0]["value"], nlohmann::json({{"asset", "textures/stone"}}));
  // Starts without a shader name or values, so what is read back below can only come from the
  // dump.
  Material* copy = Material::Create("");
  Content::ReadFields(*copy, dump, "dump");
  EXPECT_EQ(copy->GetColor("_tint"), Color::red);
  EXPECT_EQ(copy->GetTag("RenderType"), "Cutout");
}

TEST_F(Render, MaterialDefaultsTagsAndKeywords) {
  Material* m = Material::Create("Zelto/Toon");
  EXPECT_EQ(m->renderQueue(), RenderQueue::Geometry);
  EXPECT_FALSE(m->HasFloat(Shader::PropertyToID("_alpha")));
  // Reading a property that was never set gives a zero value; HasFloat is the way to tell that
  // apart from a stored zero.
  EXPECT_EQ(m->GetFloat("_alpha"), 0.0f);
  EXPECT_EQ(m->GetColor("_tint"), Color());
  EXPECT_EQ(m->GetTag("RenderType", "Opaque"), "Opaque");
  m->SetOverrideTag("RenderType", "Transparent");
  EXPECT_EQ(m->GetTag("RenderType", "Opaque"), "Transparent");
  // An empty value removes the override, so the caller's fallback applies again.
  m->SetOverrideTag("RenderType", "");
  EXPECT_EQ(m->GetTag("RenderType", "Opaque"), "Opaque");
  m->EnableKeyword("_K");
  // Enabling a keyword twice must keep one entry, otherwise a single disable would leave it on.
  m->EnableKeyword("_K");
  EXPECT_EQ(m->shaderKeywords().size(), 1u);
  m->DisableKeyword("_K");
  EXPECT_FALSE(m->IsKeywordEnabled("_K"));
}

TEST_F(Render, RendererMakesItsOwnCopyOnFirstRequestAndDestroysIt) {
  Material* shared = Material::Create("Zelto/Toon");
  shared->SetName("Toon");
  shared->SetFloat("_alpha", 1.0f);
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);
  EXPECT_FALSE(ra->HasMaterialInstance());

  // The first request copies the shared material and puts the copy in its place on this renderer.
  // From then on both getters return the copy, while other users of the original are unaffected.
  Material* copy = ra->material();
  ASSERT_NE(copy, shared);
  EXPECT_EQ(copy->name(), "Toon (Instance)");
  EXPECT_EQ(ra->material(), copy);
  EXPECT_EQ(ra->sharedMaterial(), copy);
  copy->SetFloat("_alpha", 0.2f);
  EXPECT_EQ(shared->GetFloat("_alpha"), 1.0f);
  EXPECT_EQ(rb->sharedMaterial(), shared);

  // The reference turns false once its object is destroyed, which makes the end of the copy
  // visible.
  Ref<Material> copyRef(copy);
  Object::Destroy(a);
  // Destruction takes effect during the step, so the check has to come after it. The renderer's
  // copy goes with it and the shared material stays.
  Step();
  EXPECT_FALSE(copyRef);
  EXPECT_TRUE(Ref<Material>(shared));

  auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
  // With no shared material there is nothing to copy, so the result is null.
  EXPECT_EQ(bare->material(), nullptr);
}

// Setting a block replaces everything the renderer held before. To change one value and keep the
// rest, a caller has to read the block, edit it and set it again.
TEST_F(Render, PropertyBlockIsAssignedAsAWhole) {
  auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
  EXPECT_FALSE(r->HasPropertyBlock());
  MaterialPropertyBlock block;
  block.SetFloat(1, 0.5f);
  block.SetColor(2, Color::blue);
  r->SetPropertyBlock(block);
  block.SetFloat(1, 9.0f);  // the renderer kept a copy
  EXPECT_EQ(r->propertyBlock().GetFloat(1), 0.5f);

  MaterialPropertyBlock second;
  second.SetFloat(3, 1.0f);
  r->SetPropertyBlock(second);
  MaterialPropertyBlock read;
  r->GetPropertyBlock(read);
  EXPECT_FALSE(read.HasColor(2)) << "a new block replaces the old one";
  EXPECT_EQ(read.GetFloat(3), 1.0f);
  // Setting an empty block is how a renderer gets rid of its overrides.
  r->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(r->HasPropertyBlock());
}

// A clone takes over the disabled flag but points to the same shared material, so cloning alone
// makes no material copy.
TEST_F(Render, RendererEnabledFlagAndClonedSharedMaterial) {
  Material* shared = Material::Create("Zelto/Toon");
  GameObject* go = GameObject::Create("R");
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  r->SetEnabled(false);
  EXPECT_FALSE(r->enabled());
  EXPECT_FALSE(r->isActiveAndEnabled());
  GameObject* clone = Instantiate(go);
  auto* cr = clone->GetComponent<MeshRenderer>();
  EXPECT_EQ(cr->sharedMaterial(), shared);
  EXPECT_FALSE(cr->enabled());
}

TEST_F(Render, WhiteTextureIsMadeOnceAndAgainAfterAReset) {
  Texture2D* white = Texture2D::whiteTexture();
  EXPECT_EQ(Texture2D::whiteTexture(), white);
  EXPECT_EQ(white->GetPixel(0, 0), Color::white);
  // Coordinates outside the texture, even negative ones, still give a pixel.
  EXPECT_EQ(white->GetPixel(99, -3), Color::white);
  Engine::Reset();
  // The reset must not leave a stale cached texture behind, so a usable one is made on the next
  // request.
  Texture2D* again = Texture2D::whiteTexture();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width(), 4);
}

TEST_F(Render, BadMeshAndTextureFilesFailTheLoad) {
  WriteContent("assets/meshes/bad.asset.json",
               R"({"type": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 2]})");
  EXPECT_THROW((void)Content::LoadAsset("meshes/bad"), ContentError);
  // A 2 x 2 texture needs four pixels and the file lists one.
  WriteContent("assets/textures/bad.asset.json", R"({"type": "Texture2D", "width": 2, "height": 2, "pixels": [[1, 1, 1, 1]]})");
  EXPECT_THROW((void)Content::LoadAsset("textures/bad"), ContentError);

  WriteContent("assets/meshes/quad.asset.json", R"({"type": "Mesh",
    "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 2, 1]], "triangles": [0, 1, 2, 0, 2, 3]})");
  auto* quad = Content::LoadAsset<Mesh>("meshes/quad");
  // Bounds are worked out from the vertices: x and z run from -1 to 1 and y from 0 to 2, so the
  // centre is (0, 1, 0) and each half size is 1.
  EXPECT_EQ(quad->bounds().center, Vector3(0, 1, 0));
  EXPECT_EQ(quad->bounds().extents, Vector3(1, 1, 1));
}

}  // namespace
