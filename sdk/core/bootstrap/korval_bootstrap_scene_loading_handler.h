#pragma once
// The boot's loading screen: shows each progress event on a slider (range 0 to 100), as a
// percent text and as the step's description.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace korval {

class KorvalBootstrapSceneLoadingHandler : public engine::Behaviour {
  ENGINE_OBJECT(KorvalBootstrapSceneLoadingHandler, engine::Behaviour)
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> textDetails;
  engine::Ref<engine::Text> textProgress;

  // Handler of all 20 progress events: the progress rounds to a whole percent, halves to even.
  void SetSliderProgress(float progress, const std::string& text);

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace korval
