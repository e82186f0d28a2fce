/*
 * Ties each object's life to the World handle table: construction registers it, destruction
 * unregisters it, and weak handles are resolved there by slot and generation.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

const TypeInfo& Object::StaticType() {
  static const TypeInfo info{"Object", nullptr, nullptr, 0, false};
  return info;
}

Object::Object() { World::RegisterObject(this); }
Object::~Object() { World::UnregisterObject(this); }

void Object::Destroy(Object* object, float delay) {
  if (object) World::RequestDestroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
  if (object) World::DestroyNow(object);
}
void Object::DontDestroyOnLoad(Object* object) {
  if (object) World::DontDestroyOnLoad(object);
}

Object* RefBase::GetObject() const { return slot_ ? World::Lookup(slot_, gen_) : nullptr; }

// Copies only two numbers, so a handle never keeps its object alive; null clears it.
void RefBase::Set(const Object* object) {
  if (object) {
    slot_ = object->slot_;
    gen_ = object->gen_;
  } else {
    Reset();
  }
}

}  // namespace engine
