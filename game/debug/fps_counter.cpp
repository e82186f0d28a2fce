/*
 * Adds up frames and unscaled time, then refreshes both labels and starts again from zero once
 * more than a second has passed.
 */
#include "game/debug/fps_counter.h"

#include <cstdio>

#include "engine/core/reflect.h"
#include "engine/core/time.h"

namespace game {

void FPSCounter::Start() {
  if (fpsText) fpsText->text = "---";
  if (frameTimeText) frameTimeText->text = "---ms";
}

void FPSCounter::Update() {
  timer += engine::Time::unscaledDeltaTime();
  ++frameCount;
  if (timer <= 1.0f) return;
  // Shows the plain count, not a rate: 61 frames in 1.01 seconds read as "61" and "16.56ms".
  if (fpsText) fpsText->text = std::to_string(frameCount);
  if (frameTimeText) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.2fms", double(timer) / frameCount * 1000.0);
    frameTimeText->text = ms;
  }
  timer = 0;
  frameCount = 0;
}

void FPSCounter::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("fpsText", fpsText);
  v.Field("frameTimeText", frameTimeText);
}

}  // namespace game
