#pragma once
// The first-session tutorial at the base, three steps one after the other: buy a level of the
// torch's fuel lifetime, walk to the portal and start a map, then watch the map's boss and open
// the expanded map. The next step to run is stored under "tutorial_state" in the shared integer
// store as soon as the previous one ends, so an interrupted tutorial repeats its step on the next
// run; once Done is stored it never runs again. While it runs, the base's upgrade and portal
// triggers are enabled only by the step that needs them.
//
// A world marker (IndicatorArrowController) and the player's ring (PlayerArrowController) point at
// each goal on foot; a hand on the UI pulses over the button to press, 75 units below it for the
// portal, Go and minimap buttons.
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/tutorial/indicator_arrow_controller.h"
#include "game/ui/views/trigger_canvas.h"

namespace game {

class StatUpgradeView;

class TutorialManager : public zelto::MonoSingleton<TutorialManager> {
  ENGINE_OBJECT(TutorialManager, zelto::MonoSingleton<TutorialManager>)
 public:
  enum class TutorialState { PerformUpgrade = 0, ToPortal = 1, Minimap = 2, Done = 3 };

  static constexpr const char* SAVE_NAME = "tutorial_state";
  static constexpr float kHandDrop = 75.0f;  // below the portal, Go and minimap buttons
  static constexpr int kBossCamPriority = 9999;

  engine::Ref<zelto::PoolRecipe> bossRecipe;
  engine::Ref<IndicatorArrowController> arrowPrefab;
  engine::Ref<engine::VirtualCamera> bossCam;
  engine::Ref<engine::Collider> upgradeTrigger;
  engine::Ref<engine::Collider> portalTrigger;
  engine::Ref<engine::Transform> upgradeArrowTarget;
  engine::Ref<engine::Transform> portalTarget;
  engine::Ref<TriggerCanvas> upgradeCanvas;
  engine::Ref<TriggerCanvas> portalCanvas;
  engine::Ref<engine::RectTransform> tutorialHand;
  engine::Ref<engine::RectTransform> upgradeButtonRect;
  engine::Ref<engine::RectTransform> portalOpenRect;
  engine::Ref<engine::RectTransform> goRect;
  engine::Ref<engine::RectTransform> mapRect;
  engine::Ref<engine::GameObject> portalCloseButton;
  engine::Ref<engine::GameObject> upgradeCloseButton;
  engine::Ref<engine::ScrollRect> scrollRect;

  // The stored next step: absent reads as PerformUpgrade, a value above Done as Done and one below
  // PerformUpgrade as PerformUpgrade.
  [[nodiscard]] static TutorialState ReadState();
  [[nodiscard]] static std::string StateName(TutorialState state);

  void Start() override;
  // Keeps the shown hand over its button, which moves on the screen with the camera when its
  // canvas is in the world.
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine MainRoutine();
  engine::Routine PerformUpgradeStep();
  engine::Routine ToPortalStep();
  engine::Routine MinimapStep();
  // One try of the minimap step on a map; it ends early, with `minimapDone` false, once the player
  // is back at the base (a death and return), leaving the joystick on and the hand hidden.
  engine::Routine MinimapOnMap();
  engine::Routine BossCamRoutine();

  // The scene references a step needs that are not set, by field name.
  [[nodiscard]] std::vector<std::string> MissingReferences(TutorialState step) const;
  void SetTriggers(bool enabled);
  // A new marker at the target's position, the ring pointed at it.
  void GuideTo(engine::Transform* target);
  void StopGuiding();
  // Shows the hand over `at` (its screen point, also for a world-space canvas), `drop` units lower
  // in the hand's parent space, pulsing from scale 1 to 0.75 unless it already pulses.
  void ShowHand(engine::RectTransform* at, float drop);
  void PlaceHand();
  void HideHand();
  void StopPulse();
  void FindBoss();
  void SetUpgradeButtons(bool enabled);
  // Each does nothing when there is nothing to switch.
  static void SetJoystick(bool active);
  static void SetActive(engine::GameObject* object, bool active);

  TutorialState state = TutorialState::PerformUpgrade;
  engine::Ref<IndicatorArrowController> marker;
  engine::Tweener<engine::Vector3> pulse;
  engine::Ref<engine::RectTransform> handTarget;
  float handDrop = 0;
  std::vector<engine::Ref<StatUpgradeView>> cards;  // those the upgrade step switched off
  bool minimapDone = false;
};

}  // namespace game
