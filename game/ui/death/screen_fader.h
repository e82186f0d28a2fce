#pragma once
// A full-screen colour over every canvas: FadeTo covers the screen, FadeFrom clears it, each over
// a duration of scaled time, linear. Taps do not reach the UI under it while any of it shows, nor
// from the moment a fade is asked for (its first frame still reads alpha 0).
#include <functional>

#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class ScreenFader : public zelto::MonoSingleton<ScreenFader> {
  ENGINE_OBJECT(ScreenFader, zelto::MonoSingleton<ScreenFader>)
 public:
  engine::Ref<engine::CanvasGroup> canvas;  // its alpha is the fade's opacity
  engine::Ref<engine::Image> image;          // its colour is the fade's colour

  // From clear to fully covered; `callback` (if any) when covered.
  void FadeTo(float duration, const engine::Color& color, std::function<void()> callback = {});
  // From fully covered to clear; `callback` (if any) when clear.
  void FadeFrom(float duration, const engine::Color& color, std::function<void()> callback = {});

  [[nodiscard]] bool BlocksInput() const;

  void Awake() override;
  void Update() override;

 private:
  void Fade(float from, float to, float duration, const engine::Color& color, std::function<void()> callback);
  void UpdateBlocking();

  engine::Tweener<float> fade;
};

}  // namespace game
