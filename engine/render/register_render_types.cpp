/*
 * Adds the render module's asset and component classes to TypeRegistry in one call.
 */
#include "engine/render/register_render_types.h"

#include "engine/core/type_info.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
// The list is written out by hand, so a new type that needs registering gets its own Add line
// here.
void RegisterRenderTypes() {
  TypeRegistry::Add<Material>();
  TypeRegistry::Add<Mesh>();
  TypeRegistry::Add<Texture2D>();
  TypeRegistry::Add<MeshRenderer>();
  TypeRegistry::Add<MeshFilter>();
  TypeRegistry::Add<SkinnedMeshRenderer>();
  TypeRegistry::Add<RenderPipelineAsset>();
}
}  // namespace engine
