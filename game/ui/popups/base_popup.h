#pragma once
// Popups: per-scene singletons on a UI canvas that fade in and out through the
// CanvasVisibilityController on their object, come to the front of their siblings when shown, and
// tell listeners when they were shown or hidden.
//
// Show and Hide switch isShown at once and only move the fade's target; neither looks at the
// current state, so showing a shown popup brings it to the front and raises PopupShownEvent
// again, and hiding a hidden one raises PopupHiddenEvent again. A popup whose start step runs
// while a PopupManager exists hides when the manager hides all popups.
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/popup_utilities.h"

namespace game {

// What companion components (PopupAnimator, PopupHider) see of any popup.
class IBasePopup {
 public:
  virtual ~IBasePopup() = default;
  engine::Event<> PopupShownEvent;
  engine::Event<> PopupHiddenEvent;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

template <class T>
class BasePopup : public zelto::MonoSingleton<T>, public IBasePopup {
 public:
  bool isShown = false;  // from Show until Hide, whatever the canvas shows

  void Awake() override {
    zelto::MonoSingleton<T>::Awake();
    if (this->IsStray()) return;
    visibility = this->template GetComponent<zelto::CanvasVisibilityController>();
    if (!visibility)
      engine::Debug::LogError("Popup '" + this->name() + "' has no CanvasVisibilityController on its object, so it cannot fade");
  }

  void Start() override {
    if (this->IsStray()) return;
    if (PopupManager* manager = PopupManager::instance.Get())
      manager->AllPopupsHiddenEvent.Subscribe(this, &BasePopup::OnPopupsShouldHide);
  }

  void Show() override {
    if (visibility) visibility->Show();
    PopupUtilities::BringToFront(this->transform());
    isShown = true;
    PopupShownEvent.Raise();
  }

  void Hide() override {
    isShown = false;
    if (visibility) visibility->Hide();
    PopupHiddenEvent.Raise();
  }

 protected:
  BasePopup() = default;
  engine::Ref<zelto::CanvasVisibilityController> visibility;

 private:
  // Virtual Hide, so a popup's own override applies.
  void OnPopupsShouldHide() { Hide(); }
};

}  // namespace game
