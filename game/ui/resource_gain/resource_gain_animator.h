#pragma once
// The scene's gain banners. Show queues a gain; gains of the same item in one frame are merged,
// and the next frame step shows each queued gain in queue order in the first of ten free slots,
// slot i 200 units below slot 0. With all ten taken a gain is not shown (the items are granted
// all the same).
#include <array>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/inventory/item.h"
#include "game/ui/resource_gain/resource_gain_view.h"

namespace game {

class ResourceGainAnimator : public zelto::MonoSingleton<ResourceGainAnimator> {
  ENGINE_OBJECT(ResourceGainAnimator, zelto::MonoSingleton<ResourceGainAnimator>)
 public:
  static constexpr int kSlotCount = 10;
  static constexpr float kSlotSpacing = 200.0f;

  engine::Ref<engine::RectTransform> outOfScreenPoint;  // where banners start and leave
  engine::Ref<engine::RectTransform> inScreenPoint;     // where they rest
  engine::Ref<engine::RectTransform> interfaceHolder;   // their parent
  engine::Ref<ResourceGainView> viewPrefab;

  void Show(const Item<ItemSO>& item);

  // The banner in slot i, or null when the slot is free.
  [[nodiscard]] ResourceGainView* SlotView(int i) const { return viewSlots[size_t(i)].Get(); }

  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void ShowInternal(const Item<ItemSO>& item);
  void OnViewFinished(ResourceGainView* finishedView);

  std::array<engine::Ref<ResourceGainView>, kSlotCount> viewSlots;
  std::vector<Item<ItemSO>> queue;
  std::vector<Item<ItemSO>> showing;  // the queue being shown, kept to reuse its storage
};

}  // namespace game
