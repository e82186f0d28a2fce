/*
 * Runs one gain banner from a single routine, with the flying icon copies driven by tween
 * callbacks beside it. Show places the banner and starts the routine, which fills in the texts,
 * starts the slide and launches the copies. Each copy flies outwards, then to the banner's icon,
 * and makes the banner pulse on arrival. Copies are siblings of the banner, not children, so the
 * callbacks hold Refs and check them before use.
 */
#include "game/ui/resource_gain/resource_gain_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vector3;

void ResourceGainView::Awake() { tr = GetComponent<engine::RectTransform>(); }

// 3 / 4 is 0 and is raised to 1, 10 gives 2, and 1000 gives 250, held at 50.
int ResourceGainView::CopyCount(int amount) { return std::clamp(amount / 4, 1, kMaxCopies); }

void ResourceGainView::Show(const Item<ItemSO>& item, const Vector3& outPos, const Vector3& inPos) {
  // The slide-in tween is given no start point, so it leaves from the position set here.
  transform()->SetPosition(outPos);
  transform()->SetAsFirstSibling();
  StartRoutine(ShowRoutine(item, outPos, inPos));
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle after the first wait.
engine::Routine ResourceGainView::ShowRoutine(Item<ItemSO> item, Vector3 outPos, Vector3 inPos) {
  const DisplayInfo info = item.GetDisplayInfo();
  if (icon) icon->sprite = info.icon;
  if (countText) {
    // Appended, not "+" + ...: GCC 12 sees a false overlap in that (-Wrestrict).
    std::string count(1, '+');
    count += std::to_string(item.amount);
    countText->text = std::move(count);
    countText->enableVertexGradient = true;
  }
  if (nameText) {
    nameText->text = info.name;
    nameText->enableVertexGradient = true;
  }
  Tween::Move(tr.Get(), inPos, 0.5f).SetEase(Ease::OutCubic);
  Tween::Scale(tr.Get(), 1.0f, 0.5f).From(Vector3(0.75f, 0.75f, 0.75f)).SetEase(Ease::InCubic);
  for (int i = CopyCount(item.amount); i > 0; --i) LaunchCopy();

  co_await engine::WaitForSeconds{1.5f};
  // The slide out takes 0.75 s, so it ends before the 1 s wait below does.
  Tween::Move(tr.Get(), outPos, 0.75f).SetEase(Ease::InCubic);
  // From 1, whatever scale a collect pulse still running has left it at.
  Tween::Scale(tr.Get(), 0.75f, 0.5f).From(Vector3::one).SetEase(Ease::InCubic);

  co_await engine::WaitForSeconds{1.0f};
  // Raised before Destroy, so handlers receive a banner that still exists.
  FinishedEvent.Raise(this);
  co_await engine::NextFrame{};
  Destroy(gameObject());
}

void ResourceGainView::LaunchCopy() {
  if (!icon) return;
  auto* copy = engine::Instantiate(icon->rectTransform(), transform()->parent());
  engine::Ref<engine::RectTransform> copyRef = copy;
  engine::Ref<ResourceGainView> self = this;
  Tween::Scale(copy, 1.25f, 0.15f).From(Vector3::zero);

  const float angle = engine::Random::Range(0.0f, 360.0f);
  // Between 5% and 20% of the screen width: 50 to 200 pixels on a screen 1000 wide.
  const float distance = engine::Random::Range(0.05f, 0.2f) * float(engine::Screen::width());
  const Vector3 direction = engine::Quaternion::AngleAxis(angle, Vector3(0, 0, -1)) * Vector3::up;
  const Vector3 centre(float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f, 0.0f);
  copy->SetPosition(centre);
  Tween::Move(copy, centre + direction * distance, 0.5f + engine::Random::Range(-0.1f, 0.1f))
      .SetEase(Ease::OutCubic)
      .OnComplete([copyRef, self] {
        if (!copyRef || !self || !self->icon) return;
        engine::RectTransform* arrived = copyRef.Get();
        // The icon's position is read when the outward flight ends, not at launch, when the banner
        // had yet to slide in.
        Tween::Move(arrived, self->icon->transform()->position(), 0.5f)
            .SetDelay(0.25f)
            .SetEase(Ease::InOutCubic)
            .OnComplete([self] {
              if (self) self->PlayCollectPulse();
            });
        // The delay equals the flight's 0.25 s delay plus its 0.5 s duration, so the copy shrinks
        // away just as it lands.
        Tween::Scale(arrived, 0.0f, 0.1f).SetDelay(0.75f);
        Destroy(arrived->gameObject(), 2.0f);
      });
}

void ResourceGainView::PlayCollectPulse() {
  // Copies can land close together; starting from full scale keeps a pulse that was cut short from
  // carrying its size into the next.
  tr->SetLocalScale(Vector3::one);
  Tween::Sequence()
      .Append(Tween::Scale(tr.Get(), 0.55f, 0.05f).SetEase(Ease::OutCubic))
      .Append(Tween::Scale(tr.Get(), 1.0f, 0.2f).SetEase(Ease::OutBack, 2.0f))
      .SetTarget(tr.Get());
}

void ResourceGainView::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("icon", icon);
  v.Field("background", background);
  v.Field("countText", countText);
  v.Field("nameText", nameText);
}

}  // namespace game
