#pragma once
// Tests on layer masks (bit n = layer n). Wherever a layer number selects a bit, only its low five
// bits count.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/physics/layer_mask.h"

namespace zelto {

struct ZeltoLayerMaskExtensions {
  // False, and nothing logged, for a name that is no layer.
  static bool HasLayer(engine::LayerMask mask, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    return layer >= 0 && HasLayer(mask, layer);
  }
  static bool HasLayer(engine::LayerMask mask, int layerIndex) {
    return ((uint32_t(mask.value) >> (uint32_t(layerIndex) & 31u)) & 1u) != 0;
  }
  // Every listed layer is set (true for an empty list).
  static bool HasAllLayers(engine::LayerMask mask, std::span<const int> layers) {
    for (int layer : layers)
      if (!HasLayer(mask, layer)) return false;
    return true;
  }
  // At least one listed layer is set (false for an empty list).
  static bool HasAnyLayer(engine::LayerMask mask, std::span<const int> layers) {
    for (int layer : layers)
      if (HasLayer(mask, layer)) return true;
    return false;
  }
  static bool HasAllLayers(engine::LayerMask mask, engine::LayerMask otherMask) {
    return (mask.value & otherMask.value) == otherMask.value;
  }
  static bool HasAnyLayer(engine::LayerMask mask, engine::LayerMask otherMask) {
    return (mask.value & otherMask.value) != 0;
  }
};

}  // namespace zelto
