#pragma once
// Lays out the group on its object in every frame step, so positions read later in the frame
// already follow a list that changed (the engine itself lays out before touches and drawing).
#include "engine/core/component.h"
#include "engine/ui/layout_group.h"

namespace game {

class LayoutForceUpdater : public engine::Behaviour {
  ENGINE_OBJECT(LayoutForceUpdater, engine::Behaviour)
 public:
  void Awake() override { layout = GetComponent<engine::HorizontalOrVerticalLayoutGroup>(); }
  void Update() override {
    if (layout) layout->Rebuild();
  }

 private:
  engine::Ref<engine::HorizontalOrVerticalLayoutGroup> layout;
};

}  // namespace game
