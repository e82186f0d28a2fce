/*
 * Compares the stored save version with the current one at Awake, runs the converters between them
 * and then stores the current version. The outcome stays in versionInfo for GetVersionInfo, while
 * GetInstallDate reads the preferences directly and needs no instance.
 */
#include "game/flow/game_version_handler.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/platform/local_time.h"

namespace game {

using engine::PlayerPrefs;

GameVersionHandler::Info GameVersionHandler::GetVersionInfo() {
  if (GameVersionHandler* handler = instance.Get()) return handler->versionInfo;
  return {};
}

engine::WallClock::TimePoint GameVersionHandler::GetInstallDate() {
  if (!PlayerPrefs::HasKey(INSTALL_DATE_KEY)) return engine::WallClock::UtcNow();
  const std::string text = PlayerPrefs::GetString(INSTALL_DATE_KEY);
  if (auto date = engine::LocalTime::Parse(text)) return *date;
  if (auto date = engine::LocalTime::ParseInvariant(text)) return *date;
  zelto::NamedLogger("GameVersionHandler")
      .LogWarning("The stored install date \"" + text + "\" cannot be read; using the current time");
  return engine::WallClock::UtcNow();
}

void GameVersionHandler::Awake() {
  MonoSingleton::Awake();
  if (IsStray()) return;
  engine::Object::DontDestroyOnLoad(gameObject());

  const int loaded = PlayerPrefs::GetInt(VERSION_KEY, 0);
  // Must be taken before the writes at the end of Awake: once the date and version are stored,
  // firstInstall and wasUpdated could no longer be told. A missing version key reads as 0.
  versionInfo = {loaded < CURRENT_VERSION, !PlayerPrefs::HasKey(INSTALL_DATE_KEY), loaded, CURRENT_VERSION};
  if (loaded < CURRENT_VERSION) {
    logger.LogWarning("Update detected, we'll try to convert saves...");
    // Walks the registered converters, not the versions: a stored version far below the current one
    // (a damaged prefs file) costs nothing extra.
    const auto end = converterDict.lower_bound(CURRENT_VERSION);
    // The start is included and the end is not: going from 1 to 3 would run converters 1 and 2, in
    // ascending order.
    for (auto it = converterDict.lower_bound(loaded); it != end; ++it) {
      // Calling an empty std::function would throw, so an entry without a converter is passed
      // over.
      if (!it->second) continue;
      logger.LogWarning("Running converter for version " + std::to_string(it->first) + "...");
      it->second();
    }
    logger.LogWarning("Saves converted from " + std::to_string(loaded) + " to " + std::to_string(CURRENT_VERSION) + ".");
  }
  // An existing date is written back unchanged; only a run that finds none stores the present
  // time.
  PlayerPrefs::SetString(INSTALL_DATE_KEY, PlayerPrefs::HasKey(INSTALL_DATE_KEY)
                                               ? PlayerPrefs::GetString(INSTALL_DATE_KEY)
                                               : engine::LocalTime::Format(engine::WallClock::UtcNow()));
  // Comes after the converters, so a conversion that throws does not leave its saves marked as
  // current.
  PlayerPrefs::SetInt(VERSION_KEY, CURRENT_VERSION);
}

}  // namespace game
