#pragma once
// Settings of the cavity pass: when it runs and the material it draws with.
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace game {

struct CurvatureEffectConfiguration {
  int queue = engine::RenderPassEvent::BeforeRenderingTransparents;  // 450
  engine::Ref<engine::Material> cavityMaterial;
  void Reflect(engine::Visitor& v) {
    v.Field("queue", queue);
    v.Field("cavityMaterial", cavityMaterial);
  }
};

}  // namespace game
