/*
 * Keeps one process-wide table of 32 layer names and converts between names, layer numbers and bit
 * masks. Lookups, renames and content reading all go through that table, so the game's own names
 * must be set before content that uses them is read.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace engine {
namespace {

// Layers not named here, such as 3 and 6 to 31, hold an empty string, which means unnamed.
std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this check an empty name would match the first unnamed layer, 3 in the start-up table.
  if (name.empty()) return -1;
  const auto& names = Names();
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[size_t(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[size_t(layer)];
}

int LayerMask::GetMask(std::span<const std::string_view> names) {
  uint32_t mask = 0;
  // For example, "Default" and "UI" give 1 | 32 = 33. The shift is unsigned so that layer 31 can
  // use the top bit, which makes the returned int negative.
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return int(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  Names()[size_t(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

void LeafCodec<LayerMask>::Write(const LayerMask& value, nlohmann::json& out) { out = value.value; }

void LeafCodec<LayerMask>::Read(const nlohmann::json& in, LayerMask& value) {
  if (in.is_number_integer()) {
    const int64_t v = in.get<int64_t>();
    // Both signed and unsigned spellings of a mask are accepted: -1 and 4294967295 each end up as
    // all 32 bits set, stored as -1.
    if (v < int64_t(INT32_MIN) || v > int64_t(UINT32_MAX))
      throw ContentError("layer mask out of 32 bits: " + in.dump());
    value.value = int(uint32_t(v));
    return;
  }
  if (in.is_array()) {
    uint32_t mask = 0;
    for (const auto& item : in) {
      if (!item.is_string()) throw ContentError("a layer mask array holds layer names, got " + item.dump());
      const int layer = LayerMask::NameToLayer(item.get_ref<const std::string&>());
      // Stricter than GetMask, which skips unknown names: here a misspelt or empty name fails the
      // read. The mask is built in a local, so value is unchanged when this throws. An empty array
      // gives 0.
      if (layer < 0) throw ContentError("no layer is named " + item.dump());
      mask |= 1u << layer;
    }
    value.value = int(mask);
    return;
  }
  throw ContentError(std::string("expected a layer mask (a number or an array of layer names), got ") + in.type_name());
}

}  // namespace engine
