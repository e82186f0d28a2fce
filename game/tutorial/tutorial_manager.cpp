/*
 * One coroutine drives the tutorial: it reads the saved step, checks the references that step
 * needs, awaits the step's own coroutine, saves the number of the next step and loops until Done.
 * The steps share the helpers here for the triggers, the world marker, the player's ring and the
 * pulsing hand. Each step has to undo what it switched, because the loop itself only restores the
 * triggers, and only at the end. The hand's target and drop are kept as state so that LateUpdate
 * can place it again each frame.
 */
#include "game/tutorial/tutorial_manager.h"

#include <array>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/persistence/save_utility.h"
#include "foundation/persistence/value_database.h"
#include "game/input/joystick_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/tutorial/player_arrow_controller.h"
#include "game/ui/upgrades/stat_upgrade_view.h"

namespace game {

using engine::Vector3;

namespace {

// The screen point of a rectangle's pivot, whether its canvas is on the screen or in the world.
Vector3 ScreenPointOf(const engine::RectTransform& rect) {
  std::array<engine::Vector2, 4> corners;
  // Without screen corners the rectangle's own position is the fallback.
  if (!engine::Canvas::ScreenCorners(rect, corners)) return rect.position();
  const engine::Vector2 bottomLeft = corners[0];
  // The two edges serve as axes, so a rotated rectangle works too. With the bottom left at (100,
  // 50), edges (200, 0) and (0, 100) and a pivot of (0.5, 0.5), the point is (200, 100).
  const engine::Vector2 right = corners[3] - bottomLeft;
  const engine::Vector2 up = corners[1] - bottomLeft;
  const engine::Vector2 at = bottomLeft + right * rect.pivot().x + up * rect.pivot().y;
  return {at.x, at.y, 0.0f};
}

}  // namespace

TutorialManager::TutorialState TutorialManager::ReadState() {
  const int stored = zelto::SaveUtility::IntegerDatabase().Get(SAVE_NAME, 0);
  // Clamped before the cast, so the result is a named state and the switch in MainRoutine has a
  // case for it: 7 gives Done, -2 gives PerformUpgrade.
  if (stored >= int(TutorialState::Done)) return TutorialState::Done;
  if (stored <= int(TutorialState::PerformUpgrade)) return TutorialState::PerformUpgrade;
  return TutorialState(stored);
}

std::string TutorialManager::StateName(TutorialState state) {
  switch (state) {
    case TutorialState::PerformUpgrade: return "PerformUpgrade";
    case TutorialState::ToPortal: return "ToPortal";
    case TutorialState::Minimap: return "Minimap";
    case TutorialState::Done: return "Done";
  }
  return "state " + std::to_string(int(state));
}

void TutorialManager::Start() {
  // A stray instance must not run a second routine on the same saved step.
  if (IsStray()) return;
  if (tutorialHand) tutorialHand->gameObject()->SetActive(false);
  StartRoutine(MainRoutine());
}

// Lists only what a step uses without a check of its own. The scroll rectangle, the close buttons
// and the boss recipe are left out because the steps test them before use.
std::vector<std::string> TutorialManager::MissingReferences(TutorialState step) const {
  std::vector<std::string> missing;
  auto need = [&missing](bool set, const char* field) {
    if (!set) missing.emplace_back(field);
  };
  need(bool(tutorialHand), "tutorialHand");
  switch (step) {
    case TutorialState::PerformUpgrade:
      need(bool(arrowPrefab), "arrowPrefab");
      need(bool(upgradeTrigger), "upgradeTrigger");
      need(bool(upgradeArrowTarget), "upgradeArrowTarget");
      need(bool(upgradeCanvas), "upgradeCanvas");
      need(bool(upgradeButtonRect), "upgradeButtonRect");
      break;
    case TutorialState::ToPortal:
      need(bool(arrowPrefab), "arrowPrefab");
      need(bool(portalTrigger), "portalTrigger");
      need(bool(portalTarget), "portalTarget");
      need(bool(portalCanvas), "portalCanvas");
      need(bool(portalOpenRect), "portalOpenRect");
      need(bool(goRect), "goRect");
      break;
    case TutorialState::Minimap:
      need(bool(portalTrigger), "portalTrigger");
      need(bool(bossCam), "bossCam");
      need(bool(mapRect), "mapRect");
      break;
    case TutorialState::Done: break;
  }
  return missing;
}

void TutorialManager::SetJoystick(bool active) {
  if (JoystickManager* joystick = JoystickManager::instance.Get()) joystick->SetActive(active);
}

void TutorialManager::SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Runs before the first reference check in MainRoutine, so either trigger may still be unset here.
void TutorialManager::SetTriggers(bool enabled) {
  if (upgradeTrigger) upgradeTrigger->SetEnabled(enabled);
  if (portalTrigger) portalTrigger->SetEnabled(enabled);
}

engine::Routine TutorialManager::MainRoutine() {
  state = ReadState();
  if (state == TutorialState::Done) co_return;
  SetTriggers(false);
  while (true) {
    // Checked step by step, so a reference only a later step needs does not hold up the earlier
    // ones.
    if (const std::vector<std::string> missing = MissingReferences(state); !missing.empty()) {
      std::string names;
      for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
      engine::Debug::LogError("TutorialManager on '" + gameObject()->name() + "': the " + StateName(state) +
                              " step needs " + names + ", which are not set, so the tutorial stops there");
      co_return;
    }
    switch (state) {
      case TutorialState::PerformUpgrade: co_await PerformUpgradeStep(); break;
      case TutorialState::ToPortal: co_await ToPortalStep(); break;
      case TutorialState::Minimap: co_await MinimapStep(); break;
      case TutorialState::Done: break;
    }
    // Relies on the states being numbered without gaps and in playing order: after ToPortal (1),
    // Minimap (2) is stored.
    state = TutorialState(int(state) + 1);
    zelto::SaveUtility::IntegerDatabase().Set(SAVE_NAME, int(state));
    if (state == TutorialState::Done) {
      SetTriggers(true);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// The new marker replaces the stored one without removing it, so StopGuiding has to come between
// two calls.
void TutorialManager::GuideTo(engine::Transform* target) {
  engine::GameObject* placed = engine::Instantiate(arrowPrefab->gameObject(), target->position(),
                                                   engine::Quaternion::identity);
  // Taken from the placed copy, so that StopGuiding removes the copy and not the prefab.
  marker = placed->GetComponent<IndicatorArrowController>();
  if (PlayerArrowController* ring = PlayerArrowController::instance.Get()) ring->SetTarget(target);
}

void TutorialManager::StopGuiding() {
  if (marker) marker->Remove();
  marker = nullptr;
  if (PlayerArrowController* ring = PlayerArrowController::instance.Get()) ring->Disable();
}

void TutorialManager::ShowHand(engine::RectTransform* at, float drop) {
  engine::RectTransform* hand = tutorialHand.Get();
  hand->gameObject()->SetActive(true);
  // Set before PlaceHand, which reads both fields.
  handTarget = at;
  handDrop = drop;
  PlaceHand();
  // The portal step hides the hand and shows it over another button without stopping the pulse, so
  // a running tween is kept and no second one scales the same hand.
  if (pulse.IsActive()) return;
  // Half a second down to 0.75 and half a second back makes one beat per second. The loop has no
  // end of its own, so StopPulse has to stop it.
  pulse = engine::Tween::Scale(hand, 0.75f, 0.5f)
              .From(Vector3::one)
              .SetEase(engine::Ease::InOutCubic)
              .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialManager::PlaceHand() {
  engine::RectTransform* hand = tutorialHand.Get();
  // The position is set afresh before the drop is taken off, so the drop does not add up over
  // repeated calls: with 75, the hand stays 75 below its target.
  hand->SetPosition(ScreenPointOf(*handTarget));
  Vector3 local = hand->localPosition();
  local.y -= handDrop;
  hand->SetLocalPosition(local);
}

void TutorialManager::LateUpdate() {
  // PlaceHand uses both references unchecked, so it must not run while the hand is hidden or has
  // no target.
  if (tutorialHand && handTarget && tutorialHand->gameObject()->activeSelf()) PlaceHand();
}

// Leaves the pulse running; a step that is finished with the hand calls StopPulse as well.
void TutorialManager::HideHand() {
  tutorialHand->gameObject()->SetActive(false);
  handTarget = nullptr;
}

void TutorialManager::StopPulse() { pulse.Kill(); }

void TutorialManager::SetUpgradeButtons(bool enabled) {
  for (const engine::Ref<StatUpgradeView>& card : cards)
    if (card) card->SetUpgradeButtonEnabled(enabled);
}

engine::Routine TutorialManager::PerformUpgradeStep() {
  // Hidden until the level is bought, so this button cannot close the canvas halfway through the
  // step.
  SetActive(upgradeCloseButton.Get(), false);
  upgradeTrigger->SetEnabled(true);
  GuideTo(upgradeArrowTarget.Get());
  co_await engine::WaitUntil{[this] { return upgradeCanvas && upgradeCanvas->isVisible; }};

  std::vector<StatUpgradeView*> found;
  upgradeCanvas->gameObject()->GetComponentsInChildren(found, true);
  // Kept as references because the step waits over several frames before it switches the buttons
  // back on. The list holds every card found, the lifetime one included.
  cards.assign(found.begin(), found.end());
  // Only LightLifetime cards stay usable; a card without upgrade data is switched off as well.
  for (StatUpgradeView* card : found)
    if (!card->upgradeSO || card->upgradeSO->statType != StatManager::StatType::LightLifetime)
      card->SetUpgradeButtonEnabled(false);
  StopGuiding();
  SetJoystick(false);
  StatManager* stats = StatManager::instance.Get();
  // A level of 1 or more, perhaps bought before an interruption, ends the wait below on its first
  // check. So does a missing stat, and the clean-up then follows at once.
  StatManager::Stat* lifetime = stats ? stats->GetStat(StatManager::StatType::LightLifetime) : nullptr;
  if (!lifetime)
    engine::Debug::LogError("TutorialManager: the StatManager has no LightLifetime stat, so the upgrade step ends at once");
  ShowHand(upgradeButtonRect.Get(), 0.0f);
  // Locked so that the list cannot be scrolled away from the button under the hand.
  if (scrollRect) scrollRect->SetEnabled(false);

  while (lifetime && lifetime->GetLevel() == 0) co_await engine::NextFrame{};
  if (scrollRect) scrollRect->SetEnabled(true);
  StopPulse();
  HideHand();
  SetJoystick(true);
  SetActive(upgradeCloseButton.Get(), true);
  upgradeCanvas->Hide();
  // Has to come before the list is cleared, since it walks that list.
  SetUpgradeButtons(true);
  cards.clear();
  co_await engine::NextFrame{};
}

void TutorialManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  // These are the same names that MissingReferences reports, so an error message leads straight to
  // a field here. Running state such as the marker and the hand's target is not listed.
  v.Field("bossRecipe", bossRecipe);
  v.Field("arrowPrefab", arrowPrefab);
  v.Field("bossCam", bossCam);
  v.Field("upgradeTrigger", upgradeTrigger);
  v.Field("portalTrigger", portalTrigger);
  v.Field("upgradeArrowTarget", upgradeArrowTarget);
  v.Field("portalTarget", portalTarget);
  v.Field("upgradeCanvas", upgradeCanvas);
  v.Field("portalCanvas", portalCanvas);
  v.Field("tutorialHand", tutorialHand);
  v.Field("upgradeButtonRect", upgradeButtonRect);
  v.Field("portalOpenRect", portalOpenRect);
  v.Field("goRect", goRect);
  v.Field("mapRect", mapRect);
  v.Field("portalCloseButton", portalCloseButton);
  v.Field("upgradeCloseButton", upgradeCloseButton);
  v.Field("scrollRect", scrollRect);
}

}  // namespace game
