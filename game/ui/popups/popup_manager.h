#pragma once
// The scene's popup manager: hides every popup that hooked itself to it in its start step.
#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class PopupManager : public zelto::MonoSingleton<PopupManager> {
  ENGINE_OBJECT(PopupManager, zelto::MonoSingleton<PopupManager>)
 public:
  engine::Event<> AllPopupsHiddenEvent;

  // For a UI control to call; nothing in the game does.
  void HideAllPopups() { AllPopupsHiddenEvent.Raise(); }
};

}  // namespace game
