#pragma once
// Renderers: what draws an object. A renderer shares its material with every renderer that uses
// the same asset; material() gives it a copy of its own on first request, which the renderer then
// uses (and destroys at its destruction step). A property block assigned to the renderer applies
// over the material for this renderer only.
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine {

class Renderer : public Component {
  ENGINE_OBJECT(Renderer, Component)
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  [[nodiscard]] Material* sharedMaterial() const { return sharedMaterial_.Get(); }
  void SetSharedMaterial(Material* material) { sharedMaterial_ = material; }
  // This renderer's own copy of its shared material, made on the first request (none when the
  // renderer has no material). Changing it changes this renderer only.
  Material* material();
  // True once material() has made this renderer's copy and it still exists.
  [[nodiscard]] bool HasMaterialInstance() const { return bool(instance_); }

  // Replaces the whole block (a copy is kept); an empty block removes the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  // Copies the renderer's block into `out` (cleared when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
  [[nodiscard]] bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
  [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

  // The rendering layers this renderer is on (bit n = layer n); filtering can select by them.
  uint32_t renderingLayerMask = 1;
  // The box around what it draws, in world space (the mesh's bounds through the object's matrix).
  [[nodiscard]] Bounds bounds() const;
  // The mesh it draws, or none.
  [[nodiscard]] virtual Mesh* drawnMesh() const { return nullptr; }

  // Renderers active and enabled, in the order they became so.
  [[nodiscard]] static std::span<Renderer* const> EnabledRenderers();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Reflect(Visitor& v) override;

 protected:
  Renderer() = default;

 private:
  Ref<Material> sharedMaterial_;
  Ref<Material> instance_;  // made by material(), not serialised
  MaterialPropertyBlock propertyBlock_;
};

class MeshRenderer : public Renderer {
  ENGINE_OBJECT(MeshRenderer, Renderer)
 public:
  MeshRenderer() = default;
  // The shared mesh of the MeshFilter on the same object.
  [[nodiscard]] Mesh* drawnMesh() const override;
};

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  ENGINE_OBJECT(MeshFilter, Component)
 public:
  MeshFilter() = default;
  [[nodiscard]] Mesh* sharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
  void Reflect(Visitor& v) override;

 private:
  Ref<Mesh> sharedMesh_;
};

}  // namespace engine
