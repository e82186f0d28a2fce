/*
 * Sets a transform's local position, rotation and scale from the stored pose; tr must not be null.
 */
#include "game/inventory/local_transform.h"

#include "engine/core/transform.h"

namespace game {

void LocalTransform::Apply(engine::Transform* tr) const {
  tr->SetLocalPosition(localPosition);
  tr->SetLocalRotation(localRotation);
  tr->SetLocalScale(localScale);
}

}  // namespace game
