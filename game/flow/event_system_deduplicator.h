#pragma once
// Removes its own object when it carries a UI event system and another one already exists, as
// happens when a scene with its own event system loads beside a kept one.
#include "engine/core/component.h"

namespace game {

class EventSystemDeduplicator : public engine::Behaviour {
  ENGINE_OBJECT(EventSystemDeduplicator, engine::Behaviour)
 public:
  void Start() override;
};

}  // namespace game
