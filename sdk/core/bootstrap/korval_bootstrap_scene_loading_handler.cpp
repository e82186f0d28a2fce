/*
 * Shows the boot's progress on the loading scene's widgets. While enabled, it listens to every
 * event in Korval::ProgressEvents() through one method, which updates the slider and both texts.
 * OnDisable walks the same list with the same method to undo what OnEnable subscribed.
 */
#include "sdk/core/bootstrap/korval_bootstrap_scene_loading_handler.h"

#include <cmath>

#include "engine/core/reflect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/core/facade/korval.h"

namespace korval {
namespace {

// Nearest whole number, halves to the even neighbour (62.5 -> 62, 67.5 -> 68).
int RoundHalfToEven(float value) {
  const double floor = std::floor(double(value));
  const double fraction = double(value) - floor;
  // Testing for non-zero also covers negative odd floors, where fmod gives -1: -0.5 floors to -1
  // and goes up to 0.
  const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0);
  return int(floor) + (up ? 1 : 0);
}

}  // namespace

void KorvalBootstrapSceneLoadingHandler::OnEnable() {
  for (ProgressEvent* event : Korval::ProgressEvents())
    event->Subscribe(this, &KorvalBootstrapSceneLoadingHandler::SetSliderProgress);
}

void KorvalBootstrapSceneLoadingHandler::OnDisable() {
  for (ProgressEvent* event : Korval::ProgressEvents())
    event->Unsubscribe(this, &KorvalBootstrapSceneLoadingHandler::SetSliderProgress);
}

void KorvalBootstrapSceneLoadingHandler::SetSliderProgress(float progress, const std::string& text) {
  if (textDetails) textDetails->text = text;
  // Slider and label share the rounded number, so they cannot disagree.
  const int percent = RoundHalfToEven(progress);
  if (slider) slider->SetValue(float(percent));
  if (textProgress) textProgress->text = std::to_string(percent) + "%";
}

void KorvalBootstrapSceneLoadingHandler::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("slider", slider);
  v.Field("textDetails", textDetails);
  v.Field("textProgress", textProgress);
}

}  // namespace korval
