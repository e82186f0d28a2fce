// Death on a map as the project's content builds it: the fail popup, the revive, the return to the
// base and the screen fader over them, driven through the UI.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/player/player_unit.h"
#include "game/ui/death/fail_popup.h"
#include "game/ui/death/revive_button.h"
#include "game/ui/death/screen_fader.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game_content_test.h"

using namespace engine;
using game::FailPopup;
using game::ScreenFader;
using uicontent::GameContent;

namespace {

const std::string kRevive = "PopupCanvas/FailPopup/Panel/Revive";
const std::string kPopupReturn = "PopupCanvas/FailPopup/Panel/Return";
const std::string kHudReturn = "HudCanvas/SafeArea/Gameplay/ReturnButton";
const std::string kSettings = "HudCanvas/SafeArea/SettingsButton";

// Puts the player on the first map, alive and vulnerable. Times in the tests are counted from
// mark, which Die and DieAndWaitForThePopup set, so StepTo(0.75) means 0.75 s after that event
// however many frames the checks between have used.
class Death : public GameContent {
 protected:
  void SetUp() override {
    GameContent::SetUp();
    unit = player->unit.Get();
    // The handlers are attached after the scene has started at the base, so baseLoads counts only
    // the returns made by a test.
    game::MapManager::instance->MapLoadedEvent.Subscribe([this](game::MapController*) { ++mapLoads; });
    game::MapManager::instance->BaseLoadedEvent.Subscribe([this] { ++baseLoads; });
    game::MapManager::instance->LoadMap(0);
    StepSeconds(1);
    ASSERT_FALSE(unit->invincible) << "the map load makes the player vulnerable";
  }

  void Die() {
    // Far more damage than the player has health, so one hit kills. It works only while the player
    // is not invincible, which the assertion checks.
    unit->TakeDamage(1e6f);
    ASSERT_FALSE(unit->IsAlive());
    mark = Time::timeAsDouble();
  }
  // Steps until `seconds` of game time have passed since the mark.
  void StepTo(double seconds) { StepSeconds(mark + seconds - Time::timeAsDouble()); }
  // Shows the fail popup the ordinary way and waits for its fade, so its buttons take taps.
  void DieAndWaitForThePopup() {
    Die();
    // Just past the 3 s delay between death and popup.
    StepTo(3.05);
    ASSERT_TRUE(FailPopup::instance->isShown);
    StepSeconds(0.6);
    // The mark moves from the death to the moment the popup is ready. In tests that use this
    // helper, later times therefore count from the tap that follows.
    mark = Time::timeAsDouble();
  }
  static float Cover() { return ScreenFader::instance->canvas->alpha; }
  // Raises the button's event directly, past visibility, the fader and the popup's own blocking.
  // It stands for a tap that slipped through, which UiDriver::Click would refuse.
  static void Press(const std::string& path) { UiDriver::Find(path)->GetComponent<Button>()->onClick.Raise(); }

  game::PlayerUnit* unit = nullptr;
  double mark = 0;
  int mapLoads = 0;
  int baseLoads = 0;
};

TEST_F(Death, TheFailPopupShowsThreeSecondsAfterTheDeath) {
  EXPECT_FLOAT_EQ(Cover(), 0.0f) << "the fader starts clear";
  Die();
  StepTo(2.95);
  EXPECT_FALSE(FailPopup::instance->isShown);
  EXPECT_FALSE(UiDriver::IsVisible(kRevive));
  StepTo(3.05);
  EXPECT_TRUE(FailPopup::instance->isShown);
  StepSeconds(0.6);
  EXPECT_TRUE(UiDriver::IsVisible(kRevive));
}

TEST_F(Death, NoFailPopupForAPlayerNoLongerDeadOnAMapWhenTheDelayEnds) {
  // Each entry undoes one of the two conditions for the popup, being on a map and being dead,
  // while its delay is still running.
  const std::pair<const char*, std::function<void(game::PlayerUnit*)>> meanwhile[] = {
      {"went back to the base", [](game::PlayerUnit*) { ASSERT_TRUE(UiDriver::Click(kHudReturn)); }},
      {"was healed", [](game::PlayerUnit* u) { u->Heal(u->GetMaxHealth()); }},
  };
  for (const auto& [what, act] : meanwhile) {
    // The first case ends at the base, so the map has to be loaded again before the second one.
    if (game::MapManager::instance->IsAtBase()) game::MapManager::instance->LoadMap(0);
    StepSeconds(1);
    // A return to the base leaves the player invincible, and Die needs a hit that counts.
    unit->invincible = false;
    Die();
    StepTo(1);
    act(unit);
    // One second past the moment when the popup would have come.
    StepTo(4);
    EXPECT_FALSE(FailPopup::instance->isShown) << "the player " << what;
  }
}

TEST_F(Death, ARevivedPlayerDyingAgainGetsTheirOwnDelayedPopup) {
  DieAndWaitForThePopup();
  ASSERT_TRUE(UiDriver::Click(kRevive));
  // Waits out the invincibility, which lasts 3.5 s from the tap; the next hit would have no effect
  // before that.
  StepSeconds(4);
  ASSERT_TRUE(unit->IsAlive());
  // Sets a new mark, so the 3 s delay is measured from the second death and not from the first.
  Die();
  StepTo(2.95);
  EXPECT_FALSE(FailPopup::instance->isShown);
  StepTo(3.05);
  EXPECT_TRUE(FailPopup::instance->isShown);
}

TEST_F(Death, TheReviveCoversTheScreenHealsAndKeepsThePlayerSafeUntilThreeAndAHalfSeconds) {
  DieAndWaitForThePopup();
  int revived = 0;
  UiDriver::Find(kRevive)->GetComponent<game::ReviveButton>()->RevivedEvent.Subscribe([&] { ++revived; });
  ASSERT_TRUE(UiDriver::Click(kRevive));  // no ads layer here: the ad succeeds at once
  EXPECT_FALSE(FailPopup::instance->isShown) << "gone at once";
  EXPECT_TRUE(unit->invincible);
  // Halfway through a 0.5 s fade the cover is 0.25 / 0.5 = 0.5.
  StepTo(0.25);
  EXPECT_NEAR(Cover(), 0.5f, 0.05f);
  StepTo(0.52);
  EXPECT_FLOAT_EQ(Cover(), 1.0f);
  // Checks on both sides of 0.75 s: the player is still dead at 0.72 s and has full health at 0.78
  // s. The change happens while the screen is fully covered.
  StepTo(0.72);
  EXPECT_FALSE(unit->IsAlive());
  StepTo(0.78);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), unit->GetMaxHealth());
  EXPECT_EQ(revived, 1);
  // The cover needs another 0.5 s to clear after the revive, 0.75 + 0.5 = 1.25 s, so it is still
  // there at 1.2 s and gone at 1.3 s.
  StepTo(1.2);
  EXPECT_GT(Cover(), 0.0f);
  StepTo(1.3);
  EXPECT_FLOAT_EQ(Cover(), 0.0f);
  StepTo(3.45);
  unit->TakeDamage(5);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), unit->GetMaxHealth()) << "still invincible";
  // The protection ends 3.5 s after the tap, long after the screen has cleared; the same hit now
  // takes health.
  StepTo(3.55);
  unit->TakeDamage(5);
  EXPECT_LT(unit->GetCurrentHealth(), unit->GetMaxHealth());
}

TEST_F(Death, TapsOnReviveWhileARevivePlaysStartNoSecondOne) {
  DieAndWaitForThePopup();
  // The event and the healing are counted apart, as a second revive could repeat either of them.
  int revived = 0, heals = 0;
  UiDriver::Find(kRevive)->GetComponent<game::ReviveButton>()->RevivedEvent.Subscribe([&] { ++revived; });
  unit->HealedEvent.Subscribe([&](game::PlayerUnit::HealthChangeArgs*) { ++heals; });
  Press(kRevive);
  Press(kRevive);  // got through before the popup faded
  // The third press falls between full cover and the revive itself, when the first revive is still
  // under way.
  StepTo(0.6);
  Press(kRevive);
  StepTo(4);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(heals, 1);
  // Separates the two possible ends of the protection: from the first tap it ends at 3.5 s, from
  // the tap at 0.6 s it would last until 4.1 s. At 4.05 s a hit counts only in the first case.
  StepTo(3.45 + 0.6);
  unit->TakeDamage(5);
  EXPECT_LT(unit->GetCurrentHealth(), unit->GetMaxHealth()) << "a later tap did not prolong the invincibility";
}

TEST_F(Death, AFailedReviveAdShowsTheErrorToastForTwoSecondsAndKeepsThePopup) {
  // Without an AdsManager in the scene a revive ad counts as watched; adding one with no provider
  // turns the same tap into a failure.
  GameObject::Create("Ads")->AddComponent<game::AdsIntegration::AdsManager>();  // no provider: every ad fails
  DieAndWaitForThePopup();
  ASSERT_TRUE(UiDriver::Click(kRevive));
  Step();
  game::ToastMessagePopup* toast = game::ToastMessagePopup::instance.Get();
  EXPECT_EQ(toast->messageLabel->text, "Error displaying ad. Wait a little bit, then try again please.");
  EXPECT_TRUE(toast->isShown);
  StepTo(1.9);
  EXPECT_TRUE(toast->isShown);
  StepTo(2.1);
  EXPECT_FALSE(toast->isShown);
  // A failed ad must leave the player where they were: dead, with the popup open for another try
  // and no fade begun.
  EXPECT_TRUE(FailPopup::instance->isShown);
  EXPECT_FALSE(unit->IsAlive());
  EXPECT_FLOAT_EQ(Cover(), 0.0f);
}

TEST_F(Death, ThePopupsReturnButtonClosesItAndLoadsTheBaseBehindTheFade) {
  DieAndWaitForThePopup();
  ASSERT_TRUE(UiDriver::Click(kPopupReturn));
  EXPECT_FALSE(FailPopup::instance->isShown) << "gone at once";
  EXPECT_TRUE(unit->invincible);
  StepTo(0.52);
  EXPECT_FLOAT_EQ(Cover(), 1.0f);
  // The base loads at about 0.75 s, in the covered stretch between 0.5 and 1.0 s, so the change of
  // place is not seen. Clearing then takes until 1.5 s.
  StepTo(0.72);
  EXPECT_TRUE(game::MapManager::instance->IsAtMap());
  StepTo(0.78);
  EXPECT_TRUE(game::MapManager::instance->IsAtBase());
  EXPECT_TRUE(unit->IsAlive()) << "the base heals";
  StepTo(0.98);
  EXPECT_FLOAT_EQ(Cover(), 1.0f) << "still covered until 1.0 s";
  StepTo(1.45);
  EXPECT_GT(Cover(), 0.0f);
  StepTo(1.55);
  EXPECT_FLOAT_EQ(Cover(), 0.0f);
  EXPECT_TRUE(unit->invincible) << "until the next map load";
  game::MapManager::instance->LoadMap(0);
  EXPECT_FALSE(unit->invincible);
}

TEST_F(Death, TheHudReturnButtonClearsTheScreenThoughTheBaseSwitchesItOffAndTakesOneTap) {
  // Nobody dies in this test, so the mark is set by hand at the first press.
  mark = Time::timeAsDouble();
  Press(kHudReturn);
  Press(kHudReturn);
  // Still before the base loads at about 0.75 s. A press accepted here would ask for the base a
  // second time, which would show in baseLoads or as the logged error.
  StepTo(0.6);
  Press(kHudReturn);
  StepTo(1.55);
  EXPECT_TRUE(game::MapManager::instance->IsAtBase());
  EXPECT_FALSE(UiDriver::IsVisible(kHudReturn)) << "the gameplay holder is off at the base";
  // Loading the base switches off the button's own holder halfway through the return, and the fade
  // back has to finish all the same.
  EXPECT_FLOAT_EQ(Cover(), 0.0f);
  EXPECT_FALSE(ScreenFader::instance->BlocksInput());
  EXPECT_EQ(baseLoads, 1);
  EXPECT_FALSE(log.Contains("Can't load base if there isn't any map loaded!")) << log.Dump();
}

TEST_F(Death, WithoutAFaderTheHudReturnButtonLoadsTheBaseAndTakesTheNextReturnToo) {
  // Destroyed at once and not at the end of the frame, so the first press already finds no fader.
  Object::DestroyImmediate(ScreenFader::instance.Get());
  // The second round matters: repeated taps are ignored during a return, and that state must be
  // released on the path without a fade too.
  for (int returns = 1; returns <= 2; ++returns) {
    Press(kHudReturn);
    StepSeconds(1);
    EXPECT_TRUE(game::MapManager::instance->IsAtBase()) << "return " << returns;
    EXPECT_EQ(baseLoads, returns);
    game::MapManager::instance->LoadMap(0);
    StepSeconds(0.5);
  }
  EXPECT_TRUE(log.Contains("no ScreenFader in the scene, returning without the fade"));
}

TEST_F(Death, TheFaderStopsTapsFromTheRequestUntilItIsClearAgain) {
  ScreenFader* fader = ScreenFader::instance.Get();
  fader->FadeTo(0.5f, Color(0, 0, 0, 1));
  // No frame has run since FadeTo, so the block must come from the request itself and not from the
  // visible alpha.
  EXPECT_FALSE(UiDriver::Click(kHudReturn)) << "asked for, still at alpha 0";
  Step();
  EXPECT_FALSE(UiDriver::Click(kHudReturn)) << "partly covered";
  StepSeconds(0.6);
  EXPECT_FALSE(UiDriver::Click(kHudReturn)) << "fully covered";
  fader->FadeFrom(0.5f, Color(0, 0, 0, 1));
  // 0.4 s into the 0.5 s clearing a little cover is left, and it still blocks; 0.2 s later it is
  // gone.
  StepSeconds(0.4);
  EXPECT_FALSE(UiDriver::Click(kHudReturn)) << "clearing";
  StepSeconds(0.2);
  EXPECT_TRUE(UiDriver::Click(kHudReturn)) << "clear again";
  // The tap just accepted has not loaded the base yet, as that happens behind the fade. A count
  // above 0 could only come from one of the earlier taps.
  EXPECT_EQ(baseLoads, 0) << "no blocked tap got through";
}

}  // namespace
