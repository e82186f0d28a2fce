/*
 * Places a label on its canvas when shown, then moves and fades it each frame until its time is up
 * and it disposes of itself. Drift speed and scatter are worked out on the first show and kept for
 * later uses, while position, colour and expiry are renewed every time. The world point is
 * projected only in Show, so the label does not follow later camera movement.
 */
#include "game/enemies/damage_text_poolable.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "game/ui/number_formatter.h"
#include "game/world/camera_manager.h"

namespace game {

void DamageTextPoolable::Awake() {
  counter = GetComponentInChildren<engine::Text>(true);
  if (engine::Text* text = counter.Get()) originalColor = text->color;
  else engine::Debug::LogError("DamageTextPoolable on '" + name() + "': no Text among its children");
}

void DamageTextPoolable::Start() {
  transform()->SetLocalEulerAngles(engine::Vector3(0, 0, engine::Random::Range(-15.0f, 15.0f)));
  // Added to the current font size, so this belongs in a step that runs once per instance;
  // repeating it on each show would let the size wander.
  if (engine::Text* text = counter.Get()) text->fontSize += engine::Random::Range(-1.0f, 1.0f);
}

void DamageTextPoolable::Show(float number, const engine::Vector3& worldPos) {
  if (!shownOnce_) {
    parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    if (!parent) {
      engine::Debug::LogError("DamageTextPoolable on '" + name() + "': its parent is not a canvas rectangle");
      Dispose();
      return;
    }
    const engine::Rect area = parent->rect();
    // Turns canvas heights into units: a height of 1000 and a speed of 0.1 give 100 units per
    // second. The scatter radius below is then 25.
    actualSpeed = area.height * speed;
    const engine::Vector2 c = engine::Random::insideUnitCircle() * (area.height * 0.025f);
    offset = engine::Vector3(c.x, c.y, 0);
    shownOnce_ = true;
  }
  const engine::Rect area = parent ? parent->rect() : engine::Rect{};
  const engine::Camera* cam = CameraManager::GetMainCamera();
  // Without a camera the label falls back to the middle of the canvas.
  const engine::Vector3 v = cam ? cam->WorldToViewportPoint(worldPos) : engine::Vector3(0.5f, 0.5f, 0);
  // Viewport coordinates run from 0 to 1, so 0.5 is subtracted to measure from the centre: x =
  // 0.75 on a canvas 1000 wide gives 250, plus the scatter.
  transform()->SetLocalPosition(engine::Vector3((v.x - 0.5f) * area.width + offset.x,
                                                (v.y - 0.5f) * area.height + offset.y, offset.z));
  disposeTimestamp = engine::Time::time() + showTime;
  // Undoes the fade left over from the previous use.
  originalColor.a = 1;
  if (engine::Text* text = counter.Get()) {
    text->text = NumberFormatter::FormatWithPoint(number, DecimalPattern::UpTo(2));
    text->color = originalColor;
  }
}

void DamageTextPoolable::Update() {
  const float now = engine::Time::time();
  if (disposeTimestamp < now) {
    Dispose();
    return;
  }
  transform()->SetLocalPosition(transform()->localPosition() +
                                engine::Vector3::up * (actualSpeed * engine::Time::deltaTime()));
  const float remaining = disposeTimestamp - now;
  // With a fadeTime of 0.4, 0.1 seconds left gives alpha 0.25. A fadeTime of 0 never enters here,
  // since remaining is not negative, so nothing is divided by zero.
  if (remaining < fadeTime) {
    originalColor.a = remaining / fadeTime;
    if (engine::Text* text = counter.Get()) text->color = originalColor;
  }
}

void DamageTextPoolable::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("speed", speed);
  v.Field("showTime", showTime);
  v.Field("fadeTime", fadeTime);
}

void DestroyedTextPoolable::Show(const engine::Vector3& worldPos) {
  // The base call handles placement, timing and colour but also writes the number 0, so the text
  // must be replaced afterwards.
  DamageTextPoolable::Show(0, worldPos + engine::Vector3(0, 1, 0));
  if (engine::Text* text = counter.Get()) text->text = "DESTROYED";
}

}  // namespace game
