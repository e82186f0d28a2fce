#pragma once
// Command buffers: recorded drawing work that a render context executes (render_context.h).
// Clearing keeps the buffer's storage, so a pooled buffer records a steady frame without
// allocating.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }
  void Clear() { commands_.clear(); }

  // Draws into `target`; none means the camera's current target.
  void SetRenderTarget(RenderTexture* target);
  void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
  // One draw of sub-mesh `submeshIndex` placed by `matrix`; shaderPass -1 draws every pass.
  void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int submeshIndex = 0, int shaderPass = -1);
  void SetGlobalTexture(int id, Texture* texture);
  void SetGlobalTexture(std::string_view name, Texture* texture);

  struct Command {
    enum class Kind { SetRenderTarget, ClearRenderTarget, DrawMesh, SetGlobalTexture } kind;
    Ref<RenderTexture> target;
    bool clearDepth = false, clearColor = false;
    Color color;
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    int submeshIndex = 0, shaderPass = -1;
    int propertyId = -1;
    Ref<Texture> texture;
  };
  [[nodiscard]] std::span<const Command> commands() const { return commands_; }

 private:
  std::string name_;
  std::vector<Command> commands_;
};

// Reusable command buffers: Get hands out a cleared buffer, Release takes it back.
class CommandBufferPool {
 public:
  CommandBufferPool() = delete;
  [[nodiscard]] static CommandBuffer* Get(std::string_view name = {});
  static void Release(CommandBuffer* buffer);
};

}  // namespace engine
