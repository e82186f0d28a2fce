/*
 * Records drawing work as a list of commands and keeps a pool of reusable buffers. A recording
 * method appends one Command and fills only the fields its kind uses, leaving the others at their
 * defaults. The pool owns the buffers it creates; a caller borrows one with Get and gives it back
 * with Release, after which it must not touch it.
 */
#include "engine/render/command_buffer.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace engine {

void CommandBuffer::SetRenderTarget(RenderTexture* target) {
  Command& c = commands_.emplace_back(Command{Command::Kind::SetRenderTarget});
  c.target = target;
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor) {
  Command& c = commands_.emplace_back(Command{Command::Kind::ClearRenderTarget});
  c.clearDepth = clearDepth;
  c.clearColor = clearColor;
  c.color = backgroundColor;
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int submeshIndex,
                             int shaderPass) {
  Command& c = commands_.emplace_back(Command{Command::Kind::DrawMesh});
  c.mesh = mesh;
  c.matrix = matrix;
  c.material = material;
  c.submeshIndex = submeshIndex;
  c.shaderPass = shaderPass;
}

void CommandBuffer::SetGlobalTexture(int id, Texture* texture) {
  Command& c = commands_.emplace_back(Command{Command::Kind::SetGlobalTexture});
  c.propertyId = id;
  c.texture = texture;
}

void CommandBuffer::SetGlobalTexture(std::string_view name, Texture* texture) {
  SetGlobalTexture(Shader::PropertyToID(name), texture);
}

namespace {
// Buffers live for the run; the free list only grows to the most buffers out at one time.
struct Pool {
  // Owns the buffers; `free` points into it, and the pointers stay valid when this vector grows.
  std::vector<std::unique_ptr<CommandBuffer>> all;
  std::vector<CommandBuffer*> free;
};
Pool& ThePool() {
  static Pool pool;
  return pool;
}
}  // namespace

CommandBuffer* CommandBufferPool::Get(std::string_view name) {
  Pool& p = ThePool();
  if (p.free.empty()) {
    p.all.push_back(std::make_unique<CommandBuffer>());
    // Makes room for every buffer now, so returning them later does not allocate.
    p.free.reserve(p.all.size());
    p.free.push_back(p.all.back().get());
  }
  CommandBuffer* b = p.free.back();
  p.free.pop_back();
  b->Clear();
  b->SetName(name);
  return b;
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
  if (!buffer) return;
  Pool& p = ThePool();
  // A second entry for one buffer would let Get hand it to two callers at once.
  for (CommandBuffer* f : p.free)
    if (f == buffer) {
      Debug::LogError("CommandBufferPool.Release: buffer '" + buffer->name() + "' was released twice");
      return;
    }
  // Drops the recorded references now and not at the next Get, which may be much later.
  buffer->Clear();
  p.free.push_back(buffer);
}

}  // namespace engine
