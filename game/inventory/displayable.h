#pragma once
// What the player sees of a thing: its texts, its icon in lists and banners, and its model as a
// pickup in the world (mesh, material and the model's pose under the pickup).
#include <string>

#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"
#include "game/inventory/local_transform.h"

namespace game {

struct DisplayInfo {
  std::string name;
  std::string description;
  engine::Ref<engine::Sprite> icon;
  engine::Ref<engine::Mesh> mesh;
  engine::Ref<engine::Material> material;
  LocalTransform localPose;

  void Reflect(engine::Visitor& v) {
    v.Field("name", name);
    v.Field("description", description);
    v.Field("icon", icon);
    v.Field("mesh", mesh);
    v.Field("material", material);
    v.Field("localPose", localPose);
  }
};

class IDisplayable {
 public:
  virtual ~IDisplayable() = default;
  [[nodiscard]] virtual DisplayInfo GetDisplayInfo() const = 0;
};

}  // namespace game
