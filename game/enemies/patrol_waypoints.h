#pragma once
// A marker component kept on some enemy templates; it does nothing.
#include "engine/core/component.h"

namespace game {

class PatrolWaypoints : public engine::Behaviour {
  ENGINE_OBJECT(PatrolWaypoints, engine::Behaviour)
 public:
  PatrolWaypoints() = default;
};

}  // namespace game
