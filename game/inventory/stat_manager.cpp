/*
 * Computes stat values from levels held in a database and keeps each result cached in its Stat.
 * Awake opens the database and fills the caches; IncreaseLevel then stores a new level, refreshes
 * the cache and tells subscribers. Stats reach the database through the manager's static instance,
 * so before Awake has opened it levels read as 0 and cannot be raised. Pausing, quitting and
 * disabling retry a write that is still outstanding.
 */
#include "game/inventory/stat_manager.h"

#include <climits>
#include <cmath>

#include "foundation/logging/named_logger.h"

namespace game {
namespace {

const zelto::NamedLogger& Log() {
  static const zelto::NamedLogger logger("StatManager");
  return logger;
}

}  // namespace

std::string StatManager::StatTypeName(StatType type) {
  auto names = engine::EnumNames<StatType>::Get();
  // A negative value turns into a huge index here, so the one bounds check covers both ends.
  const auto index = size_t(type);
  return index < names.size() ? names[index] : std::string();
}

// LeveledUpEvent is left out on purpose: the target keeps its own subscribers and gains none from
// the source.
StatManager::Stat& StatManager::Stat::operator=(const Stat& other) {
  type = other.type;
  calculation = other.calculation;
  baseValue = other.baseValue;
  multiplier = other.multiplier;
  cachedValue = other.cachedValue;
  return *this;
}

int StatManager::Stat::GetLevel() const {
  const std::string key = StatTypeName(type);
  if (!instance || !instance->statLevels || key.empty()) return 0;
  return instance->statLevels->Get(key, 0);
}

// With baseValue 10, multiplier 2 and level 3, Multiplicative gives 10 + 2 * 3 = 16 and
// Exponential gives 10 * 2^3 = 80. At level 0 both give baseValue.
float StatManager::Stat::GetValueForLevel(int level) const {
  switch (calculation) {
    case Calculation::Multiplicative:
      return baseValue + multiplier * float(level);
    case Calculation::Exponential:
      return baseValue * std::pow(multiplier, float(level));
  }
  return 0.0f;
}

void StatManager::Stat::Recalculate() { cachedValue = GetValueForLevel(GetLevel()); }

void StatManager::Stat::IncreaseLevel() {
  const std::string key = StatTypeName(type);
  if (!instance || !instance->statLevels || key.empty()) {
    Log().LogError("cannot raise the level of stat " + std::to_string(int(type)) +
                   ": no StatManager, or not a stat type");
    return;
  }
  const int level = GetLevel();
  // At the top of the int range the level stays put and no event is raised, since level + 1 would
  // overflow.
  if (level == INT_MAX) return;
  // The level is stored before Recalculate, which reads it back from the database; subscribers
  // then see the new level and value together.
  instance->statLevels->Set(key, level + 1);
  Recalculate();
  if (LeveledUpEvent.HasSubscribers()) LeveledUpEvent.Raise(this);
}

void StatManager::Stat::Reflect(engine::Visitor& v) {
  v.Field("type", type);
  v.Field("calculation", calculation);
  v.Field("baseValue", baseValue);
  v.Field("multiplier", multiplier);
}

StatManager::Stat* StatManager::GetStat(StatType statType) {
  // The result points into the vector, so adding or removing stats would invalidate pointers that
  // callers keep.
  for (Stat& stat : stats)
    if (stat.type == statType) return &stat;
  return nullptr;
}

void StatManager::Awake() {
  MonoSingleton::Awake();
  // A stray manager leaves statLevels null, which is why SaveIfUnsaved tests it first.
  if (IsStray()) return;
  statLevels = std::make_unique<zelto::ValueDatabase<int>>(DB_NAME);
  for (Stat& stat : stats) stat.Recalculate();
}

void StatManager::SaveIfUnsaved() {
  if (statLevels && statLevels->HasUnsavedChanges()) statLevels->SaveToDisk();
}

void StatManager::OnDisable() { SaveIfUnsaved(); }
void StatManager::OnApplicationPause(bool paused) {
  if (paused) SaveIfUnsaved();
}
void StatManager::OnApplicationQuit() { SaveIfUnsaved(); }

void StatManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("stats", stats);
}

}  // namespace game

std::span<const char* const> engine::EnumNames<game::StatManager::StatType>::Get() {
  static const char* const names[] = {"LightLifetime", "LightMaxRange", "Speed",   "FireRate", "Damage",
                                      "Health",        "Armor",         "MeatDrop", "MeatGold"};
  return names;
}

std::span<const char* const> engine::EnumNames<game::StatManager::Calculation>::Get() {
  static const char* const names[] = {"Multiplicative", "Exponential"};
  return names;
}
