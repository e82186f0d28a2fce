#pragma once
// A routine host owned by the studio library: routines started here run on one hidden object kept
// across scene loads ("ZeltoRoutineHost"), so helpers without an object of their own (material
// fades) do not depend on any game manager. The object is made on first use.
#include "engine/core/component.h"

namespace zelto {

class ZeltoRoutineHost : public engine::Behaviour {
  ENGINE_OBJECT(ZeltoRoutineHost, engine::Behaviour)
 public:
  ZeltoRoutineHost() = default;

  // Starts `routine` on the host (run at once to its first wait).
  static engine::RoutineHandle Run(engine::Routine routine);
  static ZeltoRoutineHost* Instance();
};

}  // namespace zelto
