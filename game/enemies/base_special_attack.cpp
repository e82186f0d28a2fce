#include "game/enemies/base_special_attack.h"

#include "engine/core/game_object.h"
#include "game/enemies/base_brain.h"

namespace game {

void BaseSpecialAttack::Awake() { brain = GetComponentInParent<BaseBrain>(true); }

void BaseSpecialAttack::Begin() { StartRoutine(Run()); }

engine::Routine BaseSpecialAttack::Run() {
  struct ClearOnExit {
    engine::Ref<BaseSpecialAttack> attack;
    ~ClearOnExit() {
      if (BaseSpecialAttack* a = attack.Get()) a->active = false;
    }
  } clear{this};
  active = true;
  co_await AttackRoutine();
}

void BaseSpecialAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("weight", weight);
}

}  // namespace game
