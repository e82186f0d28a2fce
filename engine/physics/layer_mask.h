#pragma once
// Layers 0..31 with a name table, and masks of layers (bit n = layer n).
//
// The name table is a project setting: layer 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" are named from the start; the game names its own with SetLayerName.
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/leaf_codecs.h"

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT(google-explicit-constructor)
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

  static constexpr int kLayerCount = 32;

  // The layer with this name, or -1 when no layer has it.
  [[nodiscard]] static int NameToLayer(std::string_view name);
  // The name of `layer`; empty when it has none or is outside 0..31.
  [[nodiscard]] static std::string LayerToName(int layer);
  // The mask of the named layers; names that are no layer add nothing.
  [[nodiscard]] static int GetMask(std::span<const std::string_view> names);
  template <class... Names>
  [[nodiscard]] static int GetMask(const Names&... names) {
    if constexpr (sizeof...(names) == 0) {
      return 0;
    } else {
      const std::string_view list[] = {std::string_view(names)...};
      return GetMask(std::span<const std::string_view>(list));
    }
  }
  // Names `layer` (0..31); an empty name clears it. Out-of-range layers are logged and ignored.
  static void SetLayerName(int layer, std::string name);
  // Back to the start-up names (Engine::Reset).
  static void ResetNames();
};

// Content form: a number (the mask bits) or an array of layer names.
template <>
struct LeafCodec<LayerMask> {
  static constexpr const char* kName = "LayerMask";
  static void Write(const LayerMask& value, nlohmann::json& out);
  static void Read(const nlohmann::json& in, LayerMask& value);
};

}  // namespace engine
