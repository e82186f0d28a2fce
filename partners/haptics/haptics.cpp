/*
 * Records haptic requests with their frame in one state made on first use, whose released flag
 * decides whether a preset counts as played or dropped. Requests are appended through Note, and
 * Count scans that list afresh.
 */
#include "partners/haptics/haptics.h"

#include <algorithm>

#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace partners {
namespace {
struct State {
  bool released = false;
  std::vector<Haptics::Record> records;
};
State& S() {
  static State* state = [] {
    // Assigns into the existing object, so a reference obtained from records() stays bound to the
    // list, which is then empty.
    engine::StaticState::Register("partners.Haptics", [] { S() = State{}; });
    return new State;
  }();
  return *state;
}
void Note(Haptics::Kind kind, HapticPreset preset = HapticPreset::None) {
  S().records.push_back({kind, preset, engine::Time::frameCount()});
}
}  // namespace

void Haptics::Initialize() {
  S().released = false;
  Note(Kind::Initialize);
}

void Haptics::Release() {
  S().released = true;
  Note(Kind::Release);
}

bool Haptics::released() { return S().released; }

void Haptics::PlayPreset(HapticPreset preset) {
  // None leaves no record at all, not even a dropped one.
  if (preset == HapticPreset::None) return;
  Note(S().released ? Kind::Dropped : Kind::Preset, preset);
}

void Haptics::Vibrate() { Note(Kind::Vibration); }

const std::vector<Haptics::Record>& Haptics::records() { return S().records; }

int Haptics::Count(Kind kind) {
  return int(std::count_if(S().records.begin(), S().records.end(), [kind](const Record& r) { return r.kind == kind; }));
}

}  // namespace partners

std::span<const engine::EnumValue> engine::EnumValues<partners::HapticPreset>::Get() {
  // Static because the returned span only points at the array and does not own it.
  static constexpr EnumValue values[] = {
      {-1, "None"},         {0, "Selection"},    {1, "Success"},     {2, "Warning"},     {3, "Failure"},
      {4, "LightImpact"},   {5, "MediumImpact"}, {6, "HeavyImpact"}, {7, "RigidImpact"}, {8, "SoftImpact"},
  };
  return values;
}
