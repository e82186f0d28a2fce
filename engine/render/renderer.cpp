#include "engine/render/renderer.h"

#include "engine/core/world.h"

namespace engine {

void Renderer::SetEnabled(bool enabled) { World::SetEnabled(this, enabled); }

Material* Renderer::material() {
  if (instance_ && instance_ == sharedMaterial_) return instance_.Get();
  Material* shared = sharedMaterial_.Get();
  if (!shared) return nullptr;
  Material* copy = Material::Instantiate(*shared);
  instance_ = copy;
  sharedMaterial_ = copy;
  return copy;
}

void Renderer::OnDestroy() {
  if (Material* copy = instance_.Get()) Object::Destroy(copy);
}

void Renderer::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("enabled", enabled_);
  v.Field("sharedMaterial", sharedMaterial_);
}

void MeshFilter::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("sharedMesh", sharedMesh_);
}

}  // namespace engine
