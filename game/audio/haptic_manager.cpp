/*
 * Passes a vibration request on to the haptics library only if the stored switch is on and its
 * kind hasn't vibrated yet in this frame. The frame record is created by the first Trigger and
 * dropped by the static-state reset, after which the next Trigger fills it anew.
 */
#include "game/audio/haptic_manager.h"

#include <array>
#include <optional>

#include "engine/core/prefs.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace game {
namespace {
// The frame each preset kind last vibrated in, indexed by kind + 1 (None is -1).
std::optional<std::array<int, 10>>& TriggerFrames() {
  static std::optional<std::array<int, 10>>* frames = [] {
    engine::StaticState::Register("game.HapticManager", [] { TriggerFrames().reset(); });
    return new std::optional<std::array<int, 10>>;
  }();
  return *frames;
}
}  // namespace

void HapticManager::Trigger(partners::HapticPreset type) {
  auto& frames = TriggerFrames();
  const int now = engine::Time::frameCount();
  // Done before the switch is read, so a first call with haptics off also counts. If it comes in
  // frame 120, all ten slots hold 120 and requests can pass from frame 121.
  if (!frames) {
    frames.emplace();
    frames->fill(now);
  }
  if (!GetHapticState()) return;
  const auto slot = size_t(int(type) + 1);
  // A kind below -1 turns into a huge unsigned slot, so this one comparison guards both ends of
  // the array.
  if (slot >= frames->size() || (*frames)[slot] == now) return;
  (*frames)[slot] = now;
  partners::Haptics::PlayPreset(partners::HapticPreset::Warning);
}

bool HapticManager::GetHapticState() { return engine::PlayerPrefs::GetInt(STATE_KEY, 1) == 1; }

void HapticManager::SetHapticState(bool state) { engine::PlayerPrefs::SetInt(STATE_KEY, state ? 1 : 0); }

void HapticManager::ReleaseHaptic() { partners::Haptics::Release(); }

void HapticManager::InitilaizeHaptic() { partners::Haptics::Initialize(); }

}  // namespace game
