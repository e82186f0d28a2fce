#pragma once
// One gain banner: it slides in with the item's icon, "+amount" and name while copies of the icon
// burst from the screen centre into its icon, rests, slides out, raises FinishedEvent 2.5 s after
// it started and is destroyed a frame later.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/inventory/item.h"

namespace game {

class ResourceGainView : public engine::Behaviour {
  ENGINE_OBJECT(ResourceGainView, engine::Behaviour)
 public:
  static constexpr int kMaxCopies = 50;

  engine::Event<ResourceGainView*> FinishedEvent;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> nameText;

  // Places the banner at `outPos`, first among its siblings (drawn under the other banners), and
  // starts its show routine.
  void Show(const Item<ItemSO>& item, const engine::Vector3& outPos, const engine::Vector3& inPos);

  // clamp(amount / 4, 1, 50), the division towards zero.
  [[nodiscard]] static int CopyCount(int amount);

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine ShowRoutine(Item<ItemSO> item, engine::Vector3 outPos, engine::Vector3 inPos);
  void LaunchCopy();
  void PlayCollectPulse();

  engine::Ref<engine::RectTransform> tr;
};

}  // namespace game
