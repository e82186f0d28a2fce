// The map selection and settings popups on a bare popup canvas: the map picture, Go without maps,
// the settings switches and game time, and the hide-all signal.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/content.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/audio/global_audio_manager.h"
#include "game/audio/haptic_manager.h"
#include "game/ui/map_selection/map_selection_popup.h"
#include "game/ui/map_selection/settings_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/world/map_manager.h"
#include "popup_test.h"

using namespace engine;
using game::MapSelectionPopup;
using game::SettingsPopup;
using popuptest::PopupTest;

namespace {

// Builds the popup by hand and counts its cancels, so a test can tell a plain close from the one
// that follows Go. Each test decides for itself whether a MapManager exists and which maps it
// lists.
class MapSelection : public PopupTest {
 protected:
  // The popup with its Go button and picture; `maps` is null for a scene without a MapManager.
  MapSelectionPopup* MakeSelection() {
    GameObject* go = PopupObject("MapSelection");
    goButton = Stretch("Go", go)->AddComponent<Button>();
    image = Stretch("Map", go)->AddComponent<Image>();
    auto* popup = go->AddComponent<MapSelectionPopup>();
    popup->goButton = goButton;
    popup->mapImage = image;
    go->SetActive(true);
    popup->CancelledEvent.Subscribe([this] { ++cancels; });
    return popup;
  }
  static game::MapManager* MakeMaps() { return GameObject::Create("Maps")->AddComponent<game::MapManager>(); }
  static game::MapSO* MapWith(Sprite* sprite) {
    auto* map = Content::CreateAsset<game::MapSO>();
    map->minimapConfig.sprite = sprite;
    return map;
  }

  Button* goButton = nullptr;
  Image* image = nullptr;
  int cancels = 0;
};

TEST_F(MapSelection, ShowsTheFirstMapsPictureAndCopesWithoutOne) {
  auto* picture = Content::CreateAsset<Sprite>();
  auto* other = Content::CreateAsset<Sprite>();
  MapSelectionPopup* popup = MakeSelection();
  game::MapManager* maps = MakeMaps();
  struct Case {
    const char* what;
    std::vector<Ref<game::MapSO>> list;
    Sprite* shown;
  };
  // In the second case the other map does have a picture, so a popup that skipped ahead to the
  // first picture it could find would fail there.
  const Case cases[] = {
      {"the first map's picture", {MapWith(picture), MapWith(other)}, picture},
      {"a first map without a picture yet", {MapWith(nullptr), MapWith(other)}, nullptr},
      {"no maps at all", {}, nullptr},
  };
  for (const Case& c : cases) {
    // Starts from a picture that no case expects, so an expected null proves that Show cleared the
    // image.
    image->sprite = other;
    maps->maps = c.list;
    // Hidden as a Go press leaves it, so Show has to bring it back. The popup stays open between
    // cases, so the second and third Show act on one already shown.
    goButton->gameObject()->SetActive(false);
    popup->Show();
    EXPECT_EQ(image->sprite.Get(), c.shown) << c.what;
    EXPECT_TRUE(goButton->gameObject()->activeSelf()) << c.what;
    EXPECT_TRUE(popup->isShown) << c.what;
  }
}

TEST_F(MapSelection, GoWithNoMapReportsTheRefusedLoadAndStillClosesWithoutACancel) {
  MapSelectionPopup* popup = MakeSelection();
  MakeMaps();
  Step();
  popup->Show();
  log.Start();
  // Go hides its button and sets blockHiding even though the load is refused. While the block
  // holds, Hide has no effect; within 0.3 seconds the popup closes without another Hide from the
  // test, drops the block and raises no cancel.
  goButton->onClick.Raise();
  EXPECT_TRUE(log.Contains("MapManager.LoadMap: no map at index 0 of 0")) << log.Dump();
  EXPECT_FALSE(goButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->blockHiding);
  popup->Hide();
  EXPECT_TRUE(popup->isShown) << "closing is refused right after Go";
  StepSeconds(0.3);
  EXPECT_FALSE(popup->isShown);
  EXPECT_FALSE(popup->blockHiding);
  EXPECT_EQ(cancels, 0);
}

TEST_F(MapSelection, AnyOtherCloseIsACancel) {
  MapSelectionPopup* popup = MakeSelection();
  // There is no MapManager in this test, so Show and Hide have to work without one.
  popup->Show();
  popup->Hide();
  EXPECT_FALSE(popup->isShown);
  EXPECT_EQ(cancels, 1);
}

class Settings : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    audio = GameObject::Create("Audio")->AddComponent<game::GlobalAudioManager>();
    GameObject* go = PopupObject("Settings");
    sound = Stretch("Sound", go)->AddComponent<Toggle>();
    haptic = Stretch("Haptic", go)->AddComponent<Toggle>();
    popup = go->AddComponent<SettingsPopup>();
    popup->soundToggle = sound;
    popup->hapticToggle = haptic;
    go->SetActive(true);
    Step();
  }
  game::GlobalAudioManager* audio = nullptr;
  Toggle* sound = nullptr;
  Toggle* haptic = nullptr;
  SettingsPopup* popup = nullptr;
};

TEST_F(Settings, OpeningShowsTheStoredStatesWithoutChangingThemAndStopsGameTime) {
  // The sound switch is the opposite of the stored mute. With muted true and vibrate false, both
  // switches are first turned on, and Show must turn both off while the stored states stay put.
  // From the second pass on, this also relies on the previous Hide having ended the listening;
  // otherwise setting the switches here would overwrite the stored states before Show reads them.
  for (bool muted : {false, true})
    for (bool vibrate : {false, true}) {
      audio->SetMute(muted);
      game::HapticManager::SetHapticState(vibrate);
      sound->SetIsOn(muted);  // both the other way round
      haptic->SetIsOn(!vibrate);
      popup->Show();
      EXPECT_EQ(sound->isOn(), !muted);
      EXPECT_EQ(haptic->isOn(), vibrate);
      EXPECT_EQ(audio->IsMute(), muted) << "showing writes nothing";
      EXPECT_EQ(game::HapticManager::GetHapticState(), vibrate) << "showing writes nothing";
      EXPECT_EQ(Time::timeScale(), 0.0f);
      popup->Hide();
      EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST_F(Settings, TheSwitchesActAtOnceWhileOpenAndNotAfterClosing) {
  audio->SetMute(false);
  game::HapticManager::SetHapticState(true);
  popup->Show();
  sound->SetIsOn(false);
  EXPECT_TRUE(audio->IsMute());
  haptic->SetIsOn(false);
  EXPECT_FALSE(game::HapticManager::GetHapticState());
  popup->Hide();
  // Both switches really change here, from off to on, so a listener left behind would unmute the
  // sound and turn haptics back on.
  sound->SetIsOn(true);
  haptic->SetIsOn(true);
  EXPECT_TRUE(audio->IsMute()) << "closed: no longer listening";
  EXPECT_FALSE(game::HapticManager::GetHapticState());
}

TEST_F(Settings, ShowingTwiceListensOnce) {
  // The counts are taken relative to a baseline, so subscribers already on a toggle do not matter.
  // The sound toggle's baseline serves for both, as SetUp builds the two alike.
  const size_t before = sound->onValueChanged.SubscriberCount();
  popup->Show();
  popup->Show();
  EXPECT_EQ(sound->onValueChanged.SubscriberCount(), before + 1);
  EXPECT_EQ(haptic->onValueChanged.SubscriberCount(), before + 1);
  popup->Hide();
  EXPECT_EQ(sound->onValueChanged.SubscriberCount(), before);
}

// Neither popup is ever shown, yet the signal must still raise the cancel. The settings popup has
// no toggles assigned, so it has to cope with null ones, and time is stopped by hand because no
// Show has done it.
TEST_F(MapSelection, HidingAllWithNothingOpenRestartsGameTimeAndCancelsTheMapSelection) {
  auto* manager = GameObject::Create("Popups")->AddComponent<game::PopupManager>();
  MakeSelection();
  GameObject* go = PopupObject("Settings");
  go->AddComponent<SettingsPopup>();
  go->SetActive(true);
  Step();  // the start steps hook the popups to the manager
  Time::SetTimeScale(0);
  manager->HideAllPopups();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
