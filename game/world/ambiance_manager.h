#pragma once
// Publishes the scene's sky, horizon, shadow and fog settings as global shader values.
#include "engine/math/color.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class MapController;

class AmbianceManager : public zelto::MonoSingleton<AmbianceManager> {
  ENGINE_OBJECT(AmbianceManager, zelto::MonoSingleton<AmbianceManager>)
 public:
  engine::Color shadowColor;  // at the base
  engine::Color groundColor;
  engine::Color horizonColor;
  engine::Color skyColor;
  float horizonLength = 0;
  float horizonShift = 0;
  engine::Color fogColor;
  float linearFogStart = 100;
  float linearFogDepth = 100;
  float linearFogBlend = 1;
  float verticalFogStart = -1;
  float verticalFogDepth = 10;
  float verticalFogBlend = 1;
  engine::Color mapShadowColor;  // while a map is loaded

  void ApplyParams();

  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController*) { ApplyParams(); }
};

}  // namespace game
