/*
 * FadeTo and FadeFrom both end in Fade, which colours the image, runs the canvas group's alpha
 * between 0 and 1 and hands the callback to the tween. Whether input is blocked is worked out
 * again every frame from the alpha and the tween.
 */
#include "game/ui/death/screen_fader.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void ScreenFader::Awake() {
  Super::Awake();
  if (IsStray()) return;
  canvas = GetComponent<engine::CanvasGroup>();
  image = GetComponentInChildren<engine::Image>(true);
  if (!canvas) engine::Debug::LogError("ScreenFader '" + name() + "' has no CanvasGroup on its object, so it cannot fade");
  if (!image) engine::Debug::LogError("ScreenFader '" + name() + "' has no Image among its children, so it shows no colour");
  if (canvas) canvas->alpha = 0;
  UpdateBlocking();
}

void ScreenFader::Update() { UpdateBlocking(); }

// The tween counts too, because a fade-to starts at alpha 0.
bool ScreenFader::BlocksInput() const { return canvas && (canvas->alpha > 0 || fade.IsActive()); }

void ScreenFader::UpdateBlocking() {
  if (canvas) canvas->blocksRaycasts = BlocksInput();
}

void ScreenFader::FadeTo(float duration, const engine::Color& color, std::function<void()> callback) {
  Fade(0, 1, duration, color, std::move(callback));
}

void ScreenFader::FadeFrom(float duration, const engine::Color& color, std::function<void()> callback) {
  Fade(1, 0, duration, color, std::move(callback));
}

void ScreenFader::Fade(float from, float to, float duration, const engine::Color& color, std::function<void()> callback) {
  if (image) image->color = color;
  if (!canvas) {
    // Called at once, so a caller that continues in its callback is not left waiting.
    if (callback) callback();
    return;
  }
  // A second fade does not stop the first: the callers wait for their fade-to before a fade-from.
  fade = engine::Tween::Fade(canvas.Get(), to, duration).From(from).SetEase(engine::Ease::Linear);
  if (callback) fade.OnComplete(std::move(callback));
  // Blocks input from this call on, without waiting for the next Update.
  UpdateBlocking();
}

}  // namespace game
