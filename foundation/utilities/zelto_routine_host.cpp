#include "foundation/utilities/zelto_routine_host.h"

#include "engine/core/game_object.h"

namespace zelto {

ZeltoRoutineHost* ZeltoRoutineHost::Instance() {
  // A Ref reads none once the object is gone (an engine reset), so a new host is made then.
  static engine::Ref<ZeltoRoutineHost> host;
  if (!host) {
    engine::GameObject* go = engine::GameObject::Create("ZeltoRoutineHost");
    host = go->AddComponent<ZeltoRoutineHost>();
    engine::Object::DontDestroyOnLoad(go);
  }
  return host.Get();
}

engine::RoutineHandle ZeltoRoutineHost::Run(engine::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

}  // namespace zelto
