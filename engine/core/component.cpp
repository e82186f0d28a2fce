/*
 * Forwards a component's name, tag and transform to the object that owns it, so they need
 * gameObject_ to be set; turning a behaviour on or off goes through World.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  static const TypeInfo info = TypeInfo::Make<Component, Object>("Component", 0);
  return info;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) { World::SetEnabled(this, enabled); }

// Hands enabled_ itself to the visitor, so reading a file changes the flag without a call to
// World::SetEnabled.
void Behaviour::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("enabled", enabled_);
}

}  // namespace engine
