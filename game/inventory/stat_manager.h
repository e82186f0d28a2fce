#pragma once
// The nine player stats: a level per stat, stored in the value database "qv_stat_levels" under the
// stat's type name, and a value computed from the level. Gameplay components fetch a Stat once
// (GetStat) and read its value when they need it; the upgrade view raises levels.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflect.h"
#include "foundation/persistence/value_database.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class StatManager : public zelto::MonoSingleton<StatManager> {
  ENGINE_OBJECT(StatManager, zelto::MonoSingleton<StatManager>)
 public:
  static constexpr const char* DB_NAME = "qv_stat_levels";

  enum class StatType { LightLifetime = 0, LightMaxRange = 1, Speed = 2, FireRate = 3, Damage = 4, Health = 5,
                        Armor = 6, MeatDrop = 7, MeatGold = 8 };
  enum class Calculation { Multiplicative = 0, Exponential = 1 };

  // The stored key of a stat type: its name as the enumeration spells it; empty for other values.
  [[nodiscard]] static std::string StatTypeName(StatType type);

  // One stat as authored in `stats`. Its level lives only in the manager's database, so a Stat is
  // used while the scene's StatManager exists. A copy carries the authored fields, not subscribers.
  class Stat {
   public:
    engine::Event<Stat*> LeveledUpEvent;  // after the level was raised and the value recalculated

    StatType type = StatType::LightLifetime;
    Calculation calculation = Calculation::Multiplicative;
    float baseValue = 0;
    float multiplier = 0;
    float cachedValue = 0;  // the value at the stored level; not authored

    Stat() = default;
    Stat(const Stat& other) { *this = other; }
    Stat& operator=(const Stat& other);

    [[nodiscard]] float GetValue() const { return cachedValue; }
    // The stored level, 0 when absent (or without a StatManager).
    [[nodiscard]] int GetLevel() const;
    // Multiplicative: baseValue + multiplier * level; Exponential: baseValue * multiplier ^ level.
    [[nodiscard]] float GetValueForLevel(int level) const;
    void Recalculate();
    void Initialize() { Recalculate(); }
    // Stores level + 1 (written at once), recalculates, then raises LeveledUpEvent.
    void IncreaseLevel();

    void Reflect(engine::Visitor& v);
  };

  std::vector<Stat> stats;

  // The first entry of `stats` with that type; null when there is none.
  [[nodiscard]] Stat* GetStat(StatType statType);

  void Awake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void Reflect(engine::Visitor& v) override;

 private:
  std::unique_ptr<zelto::ValueDatabase<int>> statLevels;

  // Retries a level whose write failed, so a raised level is not lost when the app goes away.
  void SaveIfUnsaved();
};

}  // namespace game

template <>
struct engine::EnumNames<game::StatManager::StatType> {
  static std::span<const char* const> Get();
};
template <>
struct engine::EnumNames<game::StatManager::Calculation> {
  static std::span<const char* const> Get();
};
