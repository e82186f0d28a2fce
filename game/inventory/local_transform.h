#pragma once
// A stored local pose (position, rotation, scale) that can be put on a transform, such as the pose
// of an item's model under its pickup.
#include "engine/core/reflect.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

struct LocalTransform {
  engine::Vector3 localPosition = engine::Vector3::zero;
  engine::Quaternion localRotation = engine::Quaternion::identity;
  engine::Vector3 localScale = engine::Vector3::one;

  // Position and rotation together, then the scale.
  void Apply(engine::Transform* tr) const;

  void Reflect(engine::Visitor& v) {
    v.Field("localPosition", localPosition);
    v.Field("localRotation", localRotation);
    v.Field("localScale", localScale);
  }
};

}  // namespace game
