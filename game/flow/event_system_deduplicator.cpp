/*
 * Checks once, at Start: the object goes only if it holds an event system itself and at least two
 * are counted.
 */
#include "game/flow/event_system_deduplicator.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace game {

void EventSystemDeduplicator::Start() {
  if (GetComponent<engine::EventSystem>() && engine::EventSystem::Count() >= 2) engine::Object::Destroy(gameObject());
}

}  // namespace game
