#pragma once
// A pooled floating damage number on a screen-space canvas: pinned over the screen point of the
// hit's world position at the moment of the hit, it drifts upwards, fades out over the last
// fadeTime seconds of its showTime and returns to its pool.
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class DamageTextPoolable : public zelto::StandardPoolable {
  ENGINE_OBJECT(DamageTextPoolable, zelto::StandardPoolable)
 public:
  DamageTextPoolable() = default;

  float speed = 0;     // upward drift, in canvas heights per second
  float showTime = 1;  // seconds
  float fadeTime = 0.4f;
  float actualSpeed = 0;
  float disposeTimestamp = 0;  // game time
  engine::Color originalColor = engine::Color::white;
  engine::Vector3 offset;  // a random scatter in canvas units, drawn on the first show
  engine::Ref<engine::Text> counter;
  engine::Ref<engine::RectTransform> parent;

  void SetColor(const engine::Color& color) { originalColor = color; }
  // Shows `number` ("12", "12.5", "12.35": at most two decimals, always with a point) over
  // `worldPos`. A label whose parent is not a canvas rectangle is refused and returned.
  virtual void Show(float number, const engine::Vector3& worldPos);

  void Awake() override;
  void Start() override;
  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  bool shownOnce_ = false;
};

// The same label showing "DESTROYED" one unit above the point; it keeps its tilt and size.
class DestroyedTextPoolable : public DamageTextPoolable {
  ENGINE_OBJECT(DestroyedTextPoolable, DamageTextPoolable)
 public:
  DestroyedTextPoolable() = default;
  void Start() override {}
  void Show(const engine::Vector3& worldPos);
  using DamageTextPoolable::Show;
};

}  // namespace game
