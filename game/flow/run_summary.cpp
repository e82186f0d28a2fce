/*
 * Collects facts while the game runs and turns them into a text summary on request. WatchRun
 * installs the collectors: the WalkMeter module measures the player's path each frame, and event
 * handlers attached on scene loads count touches, purchases, maps, deaths and the like. They all
 * write to the one RunFacts behind Facts(). DescribeRun reads those facts together with the live
 * managers and leaves out most parts whose manager is absent. Its sentences begin with a space, so
 * that they can be appended to each other directly.
 */
#include "game/flow/run_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/core/engine.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/scene.h"
#include "engine/core/static_state.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_update_system.h"
#include "game/ads/ads_manager.h"
#include "game/flow/game_manager.h"
#include "game/input/input_manager.h"
#include "game/input/joystick_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_bag.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"
#include "partners/haptics/haptics.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/ui/minimap/minimap_manager.h"
#include "game/world/map_controller.h"
#include "game/world/map_manager.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/lifetime/korval_lifetime.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/death/revive_button.h"
#include "game/ui/map_selection/settings_popup.h"
#include "game/ui/upgrades/exchange_controller.h"
#include "game/ui/upgrades/stat_upgrade_view.h"

namespace game {
namespace {
// Holds what can't be read from the managers at the end, because it only shows up as events or
// movement. Default values mean a fresh run, which the reset in WatchRun relies on.
struct RunFacts {
  int touches = 0;
  float maxStick = 0;  // the joystick's largest output seen at a touch's continue or end
  double walked = 0;   // the player's horizontal path length
  // Empty until WalkMeter finds the player; whenever it is empty again, the search is repeated.
  engine::Ref<engine::Transform> player;
  engine::Vector3 lastPosition;
  std::string minutesPlayed;  // the minute milestones reported, "1, 3"
  int upgrades = 0;   // levels bought at the upgrade cards
  int goldSpent = 0;  // the gold they took
  // Decides whether DescribeRun reports combat and the minimap at all.
  bool mapEntered = false;
  std::vector<std::string> mapsEntered;  // each map load's asset name, in order
  int deaths = 0;
  int revives = 0;
  int returnsToBase = 0;
  int exchanges = 0;      // exchange taps that turned meat into gold
  int exchangedGold = 0;  // the gold they gave
  int settingsOpened = 0;
};
// The record is created at the first call, so handlers and modules can use it without depending on
// the order in which statics are built.
RunFacts& Facts() {
  static RunFacts facts;
  return facts;
}
// Keeps a running maximum, so it may be called any number of times per touch. Without a joystick
// manager the value stays as it was.
void NoteStick() {
  if (JoystickManager* stick = JoystickManager::instance.Get())
    Facts().maxStick = std::max(Facts().maxStick, stick->screenDelta.Magnitude());
}
// Follows the player's walk in the frame work, after the physics steps of the frame.
class WalkMeter : public engine::EngineModule {
 public:
  static constexpr double kWarpDistance = 5.0;  // metres in one frame: far beyond any walking speed
  void OnFrame() override {
    RunFacts& f = Facts();
    if (!f.player) {
      PlayerAccessor* accessor = PlayerAccessor::instance.Get();
      if (!accessor) return;
      f.player = accessor->transform();
      // Starting from the present position makes the first step 0, so the way from the origin to
      // the player is not counted as walked.
      f.lastPosition = f.player->position();
    }
    const engine::Vector3 now = f.player->position();
    // Height is ignored. A frame that moves the player 0.3 in x and 0.4 in z adds 0.5 m; one that
    // moves 30 and 40 gives 50 and is dropped.
    const double step = std::hypot(double(now.x - f.lastPosition.x), double(now.z - f.lastPosition.z));
    if (step < kWarpDistance) f.walked += step;  // longer is a warp into a map or home, not a walk
    // Updated after a warp as well, so the next step is measured from the arrival point and the
    // jump is dropped just once.
    f.lastPosition = now;
  }
};
// The pools made so far, the enemy kinds among them, and the brains the update system drives.
std::string DescribeEnemies() {
  std::string out;
  if (zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get()) {
    std::vector<std::string> kinds, others;
    for (const zelto::PoolRecipe* recipe : pools->PooledRecipes()) {
      const zelto::StandardPoolable* prefab = recipe->poolablePrefab.Get();
      // Sorted by the prefab's type, not by the recipe's name. A recipe without a prefab lands
      // among the other pools.
      const bool enemy = prefab && prefab->GetType().IsA(EnemyPoolable::StaticType());
      (enemy ? kinds : others).push_back(recipe->DisplayName());
    }
    // Gives the same text for the same pools, whatever order they were made in.
    std::sort(kinds.begin(), kinds.end());
    std::sort(others.begin(), others.end());
    auto list = [](const std::vector<std::string>& names) {
      std::string text;
      for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
      return text.empty() ? std::string("none") : text;
    };
    out += " Enemy kinds pooled: " + list(kinds) + "; other pools: " + list(others) + ".";
  }
  if (EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get())
    out += " Enemy brains driven: " + std::to_string(system->count()) + ".";
  return out;
}
}  // namespace

// Installs the collectors, and belongs at startup, before the first scene load that should be
// watched. Each call subscribes its handlers, so a repeated call would count the same events more
// than once.
void WatchRun() {
  // Static because the engine is handed its address and uses it on later frames, long after this
  // function has returned.
  static WalkMeter meter;
  engine::Engine::AddModule(&meter);
  // Replaces the whole record, which also empties the player reference, so WalkMeter looks for the
  // player again and takes a new starting point.
  engine::StaticState::Register("game.RunFacts", [] { Facts() = RunFacts{}; });
  korval::Korval::ActionsAnalyticsMinutePlayed.Add([](int minutes) {
    // Builds the list as it will be printed: reports of 1 and then 3 minutes give "1, 3".
    std::string& reported = Facts().minutesPlayed;
    reported += (reported.empty() ? "" : ", ") + std::to_string(minutes);
  });
  // The objects that raise the events come with a scene, so they can only be looked up once it has
  // loaded. Each lookup may find nothing, as in a scene without a map manager, and that group of
  // facts is then not collected from this load.
  engine::SceneManager::sceneLoaded.Subscribe([](engine::Scene* scene, engine::LoadSceneMode) {
    engine::Debug::Log("zelto | scene " + std::to_string(scene->buildIndex()) + " '" + scene->name() + "' loaded");
    if (GameManager* manager = GameManager::instance.Get())
      manager->LevelStartedEvent.Subscribe(manager, [] { engine::Debug::Log("zelto | level session started"); });
    for (StatUpgradeView* card : engine::FindObjectsOfType<StatUpgradeView>(true))
      card->UpgradedEvent.Subscribe(card, [](StatUpgradeView* upgraded, int goldPaid) {
        ++Facts().upgrades;
        Facts().goldSpent += goldPaid;
        engine::Debug::Log("zelto | upgraded " + (upgraded->upgradeSO ? upgraded->upgradeSO->header : upgraded->name()) +
                           " for " + std::to_string(goldPaid) + " gold");
      });
    for (ExchangeController* exchange : engine::FindObjectsOfType<ExchangeController>(true))
      exchange->ExchangedEvent.Subscribe(exchange, [](int, int gold) {
        ++Facts().exchanges;
        Facts().exchangedGold += gold;
      });
    if (SettingsPopup* settings = SettingsPopup::instance.Get())
      settings->PopupShownEvent.Subscribe(settings, [] { ++Facts().settingsOpened; });
    if (MapManager* maps = MapManager::instance.Get()) {
      maps->MapLoadedEvent.Subscribe(maps, [maps](MapController*) {
        Facts().mapEntered = true;
        const MapSO* entered = maps->GetActiveMapSO();
        const std::string path = entered ? entered->path() : std::string();
        // Keeps what follows the last slash, so "maps/forest" becomes "forest". With no slash,
        // rfind gives npos, and adding 1 wraps to 0, which keeps the whole text. A map without an
        // asset adds an empty name, so the number of entries still matches the loads.
        Facts().mapsEntered.push_back(path.substr(path.rfind('/') + 1));
      });
      maps->BaseLoadedEvent.Subscribe(maps, [] { ++Facts().returnsToBase; });
    }
    // The death handler is attached only if the unit is already set when the scene has loaded.
    if (PlayerAccessor* player = PlayerAccessor::instance.Get(); player && player->unit)
      player->unit->DeathEvent.Subscribe(player->unit.Get(), [] { ++Facts().deaths; });
    for (ReviveButton* revive : engine::FindObjectsOfType<ReviveButton>(true))
      revive->RevivedEvent.Subscribe(revive, [] { ++Facts().revives; });
    if (InputManager* input = InputManager::instance.Get()) {
      input->TouchStartEvent.Subscribe(input, [](InputManager::TouchData) {
        ++Facts().touches;
        engine::Debug::Log("zelto | touch started");
      });
      // The stick is sampled here and at the end, not at the start of a touch. Reading it at the
      // end too catches a last movement that no continue event reported.
      input->TouchContinueEvent.Subscribe(input, [](InputManager::TouchData) { NoteStick(); });
      input->TouchEndEvent.Subscribe(input, [](InputManager::TouchData) {
        NoteStick();
        engine::Debug::Log("zelto | touch ended");
      });
    }
  });
}

namespace {
// "Sounds played: 2 (audio/bgm_main_menu 1, audio/ui_tap 1); haptics triggered: 1."
std::string DescribeSoundAndHaptics() {
  // The map sums the plays per clip and lists the clips in alphabetical order, not in the order
  // they were played. The total before the brackets is the sum of the counts inside them.
  std::map<std::string, int> byClip;
  for (const engine::AudioPlayRecord& play : engine::AudioOutput::plays()) ++byClip[play.clip];
  std::string out = " Sounds played: " + std::to_string(engine::AudioOutput::plays().size());
  std::string each;
  for (const auto& [clip, count] : byClip) each += (each.empty() ? "" : ", ") + clip + " " + std::to_string(count);
  if (!each.empty()) out += " (" + each + ")";
  // Counts haptics of the Preset kind only.
  return out + "; haptics triggered: " + std::to_string(partners::Haptics::Count(partners::Haptics::Kind::Preset)) + ".";
}
// "Ads requested: interstitial 2 (1 succeeded, 1 failed), rewarded 0 (0 succeeded, 0 failed)."
std::string DescribeAds() {
  using namespace AdsIntegration;
  // Formats one ad type from its tally, so both types share the same wording.
  auto one = [](AdType type, const char* name) {
    const AdsManager::Tally& t = AdsManager::TallyOf(type);
    return std::string(name) + " " + std::to_string(t.requested) + " (" + std::to_string(t.succeeded) +
           " succeeded, " + std::to_string(t.failed) + " failed)";
  };
  return " Ads requested: " + one(AdType::Interstitial, "interstitial") + ", " + one(AdType::Rewarded, "rewarded") + ".";
}
// What the minimap showed of the last map and how often the expanded map was opened.
std::string DescribeMinimap() {
  const MinimapManager* minimap = MinimapManager::instance.Get();
  if (!minimap) return " No minimap.";
  // Checked before the zoom levels are read, since an idle minimap has none worth reporting.
  if (minimap->idle()) return " The minimap is idle (its zoom levels were refused).";
  const engine::Sprite* picture = minimap->minimapConfig.sprite.Get();
  char zoom[96];
  // zoomSegment counts from 0 and the text from 1, so segment 0 of 3 reads "level 1 of 3". Without
  // a map transform the scale is shown as 0.00.
  std::snprintf(zoom, sizeof zoom, " at zoom level %d of %zu (scale %.2f)", minimap->zoomSegment + 1,
                minimap->zoomSegments.size(), minimap->mapTransform ? minimap->mapTransform->localScale().x : 0.0f);
  const std::string shown = " Minimap: picture " + (picture ? picture->path() : std::string("none")) + zoom;
  const ExpandedMapPopup* expanded = ExpandedMapPopup::instance.Get();
  if (!expanded) return shown + "; no expanded map.";
  const int opened = expanded->timesOpened();
  return shown + "; expanded map opened " + std::to_string(opened) + (opened == 1 ? " time." : " times.");
}
// "Maps entered: 1 (forest); deaths: 0, revives: 0, returns to the base: 1."
std::string DescribeMapsAndDeaths() {
  const RunFacts& f = Facts();
  std::string out = " Maps entered: " + std::to_string(f.mapsEntered.size());
  std::string names;
  // Repeated visits are kept: entering the forest twice gives "2 (forest, forest)".
  for (const std::string& name : f.mapsEntered) names += (names.empty() ? "" : ", ") + name;
  if (!names.empty()) out += " (" + names + ")";
  return out + "; deaths: " + std::to_string(f.deaths) + ", revives: " + std::to_string(f.revives) +
         ", returns to the base: " + std::to_string(f.returnsToBase) + ".";
}
}  // namespace

// Fills the summary's parts in an order that lets it stop early: playtime, sound and ads need no
// level session and come first, and everything after the GameManager check belongs to the game
// scene. The session and progress texts are bound by reference, so appending to them changes the
// summary itself.
RunSummary DescribeRun() {
  RunSummary summary;
  std::string& session = summary.session;
  session = " Total playtime: " + std::to_string(korval::KorvalLifetime::TotalPlaytime()) +
            " s; minutes played reported: " + (Facts().minutesPlayed.empty() ? "none" : Facts().minutesPlayed) + ".";
  summary.soundAndAds = DescribeSoundAndHaptics() + DescribeAds();
  GameManager* manager = GameManager::instance.Get();
  if (!manager) {
    // Put in front of the playtime text, so the state of the session opens the summary in this
    // case as in the normal one.
    session = " No level session (the game scene was not reached)." + session;
    return summary;
  }
  session = (manager->isLevelActive ? " The level session is active." : " The level session is not active.") + session;
  std::string& progress = summary.progress;
  if (InventoryManager::instance) {
    const auto gold = InventoryManager::Resources::GetAvailable(ResourceType::Gold);
    progress += " Gold in the inventory: " + std::to_string(gold.amount) + ".";
  }
  if (PlayerAccessor* player = PlayerAccessor::instance.Get()) {
    // One buffer serves several sentences, so each must be appended to the session before the next
    // snprintf overwrites it. snprintf cuts longer text to the buffer's size.
    char walk[128];
    std::snprintf(walk, sizeof walk, " The player walked %.1f m", Facts().walked);
    session += walk;
    const MapManager* maps = MapManager::instance.Get();
    PlayerPointLight* torch = player->pointLight.Get();
    // The sentence about walking stays open until the full stop below, so the torch can be added
    // as a second clause or left out.
    if (torch && maps && maps->IsAtMap()) {  // at the base the torch is out
      std::snprintf(walk, sizeof walk, "; torch fuel %.1f (%.0f %%), lit range %.1f", torch->remainingDistance,
                    torch->GetRemainingRatio() * 100.0f, torch->GetRange());
      session += walk;
    }
    session += ".";
    if (const MapController* map = maps ? maps->GetActiveMap() : nullptr) {  // in the map's own frame
      // Subtracts the map's position: a player at x 105 on a map placed at x 100 is reported at x
      // 5.0.
      const engine::Vector3 at = player->transform()->position() - map->transform()->position();
      std::snprintf(walk, sizeof walk, " On the map the player stands at x %.1f, z %.1f.", at.x, at.z);
      session += walk;
    }
    if (PlayerBag* bag = player->bag.Get()) {
      progress += " The bag carries";
      if (bag->carriedItems.empty()) progress += " nothing";
      // The first item follows a space and later ones a comma, giving for instance " 3 wood, 2
      // meat". An empty bag skips the loop and reads "nothing".
      for (size_t i = 0; i < bag->carriedItems.size(); ++i)
        progress += (i ? ", " : " ") + std::to_string(bag->carriedItems[i].amount) + " " +
                    bag->carriedItems[i].GetDisplayInfo().name;
      progress += ".";
    }
  }
  if (StatManager* stats = StatManager::instance.Get()) {
    progress += " Stat levels:";
    // Reads the levels as they stand now, while the upgrades below count only purchases seen
    // during this run. The two need not agree.
    for (size_t i = 0; i < stats->stats.size(); ++i)
      progress += (i ? ", " : " ") + StatManager::StatTypeName(stats->stats[i].type) + " " +
                  std::to_string(stats->stats[i].GetLevel());
    progress += ". Upgrades bought: " + std::to_string(Facts().upgrades) + ", gold spent on them: " +
                std::to_string(Facts().goldSpent) + ".";
  }
  progress += " Exchanges: " + std::to_string(Facts().exchanges) + " (" + std::to_string(Facts().exchangedGold) +
              " gold gained).";
  if (TutorialManager::instance) {
    // The state is shown by name and number, except when the tutorial is done, where a step would
    // mean nothing.
    const TutorialManager::TutorialState state = TutorialManager::ReadState();
    progress += state == TutorialManager::TutorialState::Done
                    ? std::string(" Tutorial: done.")
                    : " Tutorial: step " + TutorialManager::StateName(state) + " (" + std::to_string(int(state)) + ").";
  }
  progress += DescribeMapsAndDeaths();
  std::string& fight = summary.fight;
  fight += DescribeEnemies();
  // Without a loaded map there were no fights to tally and no minimap picture to describe, so both
  // are left out instead of being shown as zeros.
  if (Facts().mapEntered) {
    const CombatTally& tally = CombatTally::Get();
    fight += " Enemies spawned: " + std::to_string(tally.enemiesSpawned) + ", killed: " +
             std::to_string(tally.enemiesKilled) + "; nightmares spawned: " + std::to_string(tally.nightmaresSpawned) +
             "; arrows shot: " + std::to_string(tally.arrowsShot) + ".";
    summary.screens += DescribeMinimap();
  }
  summary.screens += " Settings popup opened: " + std::to_string(Facts().settingsOpened) +
                     (Facts().settingsOpened == 1 ? " time." : " times.");
  // With no touches the stick was never sampled, and a deflection of 0.00 would look like a
  // measurement.
  if (Facts().touches > 0) {
    char stick[96];
    std::snprintf(stick, sizeof stick, " Touches on the surface: %d; the joystick's largest deflection: %.2f.",
                  Facts().touches, Facts().maxStick);
    session += stick;
  }
  return summary;
}

}  // namespace game
