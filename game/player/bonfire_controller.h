#pragma once
// Marks a trigger collider as a bonfire: the collider's attached rigid body carries this.
#include "engine/core/component.h"

namespace game {

class BonfireController : public engine::Behaviour {
  ENGINE_OBJECT(BonfireController, engine::Behaviour)
};

}  // namespace game
