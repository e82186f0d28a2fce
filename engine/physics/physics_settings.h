#pragma once
// The project's physics settings, the data asset "physics/settings": names of the project's own
// layers and the layer pairs that neither collide nor trigger. The program applies it once at
// start-up, before the first scene; without the file every layer pair collides.
//
//   {"type": "PhysicsSettings",
//    "layerNames": [{"layer": 9, "name": "Enemy"}],
//    "ignoredCollisions": [{"first": "Enemy", "second": "Enemy"}]}
#include <string>
#include <vector>

#include "engine/core/content.h"

namespace engine {

class PhysicsSettings : public Asset {
  ENGINE_OBJECT(PhysicsSettings, Asset)
 public:
  static constexpr const char* kPath = "physics/settings";

  struct LayerName {
    int layer = 0;
    std::string name;
    void Reflect(Visitor& v);
  };
  struct LayerPair {
    std::string first, second;
    void Reflect(Visitor& v);
  };

  std::vector<LayerName> layerNames;
  std::vector<LayerPair> ignoredCollisions;

  // Names the layers, then ignores the pairs.
  void Apply() const;
  // Applies the content's settings when it has them; a bad file throws its ContentError.
  static void ApplyProjectSettings();

  void Reflect(Visitor& v) override;
  // Layers outside 0..31, and pairs naming a layer that has no name here or built in, are refused.
  void Validate() override;
};

}  // namespace engine
