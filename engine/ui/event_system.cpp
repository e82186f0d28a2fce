#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/static_state.h"

namespace engine {
namespace {
std::vector<EventSystem*>& Live() {
  static std::vector<EventSystem*> live;
  static const bool registered = [] {
    StaticState::Register("engine.EventSystem", [] { Live().clear(); });
    return true;
  }();
  (void)registered;
  return live;
}
}  // namespace

void EventSystem::OnEnable() { Live().push_back(this); }
void EventSystem::OnDisable() { std::erase(Live(), this); }
int EventSystem::Count() { return int(Live().size()); }

}  // namespace engine
