/*
 * Loads layer names and ignored layer pairs from content, checks them and hands them to LayerMask
 * and Physics. Validate and Apply resolve pair names through the same LayerOf lookup. Apply checks
 * nothing itself, so it relies on Validate having accepted the data.
 */
#include "engine/physics/physics_settings.h"

#include "engine/core/excerpt.h"
#include "engine/core/reflect.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace engine {

void PhysicsSettings::LayerName::Reflect(Visitor& v) {
  v.Field("layer", layer);
  v.Field("name", name);
}

void PhysicsSettings::LayerPair::Reflect(Visitor& v) {
  v.Field("first", first);
  v.Field("second", second);
}

void PhysicsSettings::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("layerNames", layerNames);
  v.Field("ignoredCollisions", ignoredCollisions);
}

namespace {
// The layer of `name` among the settings' own names, else the built-in names; -1 for none.
int LayerOf(const std::vector<PhysicsSettings::LayerName>& names, const std::string& name) {
  // The first entry wins if a name is listed twice, and a listed name hides a built-in one.
  for (const PhysicsSettings::LayerName& n : names)
    if (n.name == name) return n.layer;
  return LayerMask::NameToLayer(name);
}
}  // namespace

void PhysicsSettings::Validate() {
  for (const LayerName& n : layerNames)
    if (n.layer < 0 || n.layer >= LayerMask::kLayerCount || n.name.empty())
      throw ContentError("layerNames: layer " + std::to_string(n.layer) + " '" + Excerpt(n.name) +
                         "' needs a layer 0..31 and a name");
  // Names are looked up in this asset's own list, so a pair may use a layer that Apply has not
  // registered yet.
  for (const LayerPair& p : ignoredCollisions)
    for (const std::string* name : {&p.first, &p.second})
      if (LayerOf(layerNames, *name) < 0)
        throw ContentError("ignoredCollisions: no layer is named '" + Excerpt(*name) + "'");
}

void PhysicsSettings::Apply() const {
  for (const LayerName& n : layerNames) LayerMask::SetLayerName(n.layer, n.name);
  for (const LayerPair& p : ignoredCollisions)
    Physics::IgnoreLayerCollision(LayerOf(layerNames, p.first), LayerOf(layerNames, p.second));
}

void PhysicsSettings::ApplyProjectSettings() {
  // Without the asset nothing is changed.
  if (const auto* settings = Content::FindAsset<PhysicsSettings>(kPath)) settings->Apply();
}

}  // namespace engine
