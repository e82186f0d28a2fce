#pragma once
// Render targets: textures that passes draw into. Their pixels live on the drawing side only.
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// ARGB32: 8 bits per channel; DefaultHDR: 16-bit floats; Depth: a depth buffer only.
enum class RenderTextureFormat { ARGB32, DefaultHDR, Depth };

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  int depthBufferBits = 0;  // 0 (none) or 24
  friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

class RenderTexture : public Texture {
  ENGINE_OBJECT(RenderTexture, Texture)
 public:
  RenderTexture() = default;
  // A new target owned by Content until destroyed.
  static RenderTexture* Create(const RenderTextureDescriptor& descriptor);

  [[nodiscard]] const RenderTextureDescriptor& descriptor() const { return descriptor_; }
  int anisoLevel = 1;
  float mipMapBias = 0;
  bool isShadowMap = false;

  // Makes `handle` a target of this description and sampling, destroying the old one, unless it
  // already is one; true when it allocated.
  static bool ReAllocateIfNeeded(Ref<RenderTexture>& handle, const RenderTextureDescriptor& descriptor,
                                 FilterMode filterMode, TextureWrapMode wrapMode, bool isShadowMap, int anisoLevel,
                                 float mipMapBias, std::string_view name);

 private:
  RenderTextureDescriptor descriptor_;
};

}  // namespace engine
