/*
 * Creates render targets and replaces them when their description or sampling changes; a caller
 * keeps one Ref and passes it to ReAllocateIfNeeded before each use.
 */
#include "engine/render/render_texture.h"

#include <string>

namespace engine {

RenderTexture* RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
  auto* t = Content::CreateAsset<RenderTexture>();
  t->descriptor_ = descriptor;
  t->width_ = descriptor.width;
  t->height_ = descriptor.height;
  return t;
}

bool RenderTexture::ReAllocateIfNeeded(Ref<RenderTexture>& handle, const RenderTextureDescriptor& descriptor,
                                       FilterMode filterMode, TextureWrapMode wrapMode, bool isShadowMap,
                                       int anisoLevel, float mipMapBias, std::string_view name) {
  // Every setting must match, the name included, so a one-pixel resize or a new name makes a new
  // target.
  if (RenderTexture* t = handle.Get())
    if (t->descriptor_ == descriptor && t->filterMode == filterMode && t->wrapMode == wrapMode &&
        t->isShadowMap == isShadowMap && t->anisoLevel == anisoLevel && t->mipMapBias == mipMapBias &&
        t->name() == name)
      return false;
  // The old target is destroyed at once, so bare pointers to it must not be used after a call that
  // returns true.
  if (RenderTexture* old = handle.Get()) Object::DestroyImmediate(old);
  RenderTexture* t = Create(descriptor);
  t->filterMode = filterMode;
  t->wrapMode = wrapMode;
  t->isShadowMap = isShadowMap;
  t->anisoLevel = anisoLevel;
  t->mipMapBias = mipMapBias;
  t->SetName(std::string(name));
  handle = t;
  return true;
}

}  // namespace engine
