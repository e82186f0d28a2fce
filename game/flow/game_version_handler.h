#pragma once
// Whether this run is the first after installation and whether the saves come from an older save
// version (running the converters up to the current one), and the date of installation. A component
// of the entry scene that survives scene loads.
#include <functional>
#include <map>

#include "engine/platform/wall_clock.h"
#include "foundation/logging/named_logger.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class GameVersionHandler : public zelto::MonoSingleton<GameVersionHandler> {
  ENGINE_OBJECT(GameVersionHandler, zelto::MonoSingleton<GameVersionHandler>)
 public:
  struct Info {
    bool wasUpdated = false;    // the stored version was below the current one
    bool firstInstall = false;  // no install date was stored before this run
    int loadedVersion = 0;
    int currentVersion = 0;
  };
  using SaveConverterDelegate = std::function<void()>;  // converts saves from one version to the next

  static constexpr int CURRENT_VERSION = 0;
  static constexpr const char* VERSION_KEY = "zelto_game_version";
  static constexpr const char* INSTALL_DATE_KEY = "zelto_install_date";

  // The instance's record; all false and 0 without an instance.
  [[nodiscard]] static Info GetVersionInfo();
  // The stored install date read under the current regional settings, else in the invariant form,
  // else now (with a warning; the stored text is kept); now when none is stored.
  [[nodiscard]] static engine::WallClock::TimePoint GetInstallDate();

  // Converters by the version they convert from.
  std::map<int, SaveConverterDelegate> converterDict{{0, [] {}}, {1, [] {}}};

  void Awake() override;

 private:
  zelto::NamedLogger logger{"GameVersionHandler"};
  Info versionInfo;
};

}  // namespace game
