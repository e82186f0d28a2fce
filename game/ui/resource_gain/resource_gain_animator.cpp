/*
 * Collects gains in a queue and turns them into banners on the next Update, one slot per banner. A
 * slot stays taken until its banner raises FinishedEvent, which brings control back to
 * OnViewFinished.
 */
#include "game/ui/resource_gain/resource_gain_animator.h"

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace game {

void ResourceGainAnimator::Show(const Item<ItemSO>& item) { Item<ItemSO>::MergeInto(queue, item); }

void ResourceGainAnimator::Update() {
  if (queue.empty()) return;
  // After the swap the queue is empty and can grow without invalidating the loop below.
  showing.swap(queue);  // a banner may queue a gain while we show
  for (const Item<ItemSO>& item : showing) ShowInternal(item);
  showing.clear();
}

void ResourceGainAnimator::ShowInternal(const Item<ItemSO>& item) {
  int slot = 0;
  while (slot < kSlotCount && viewSlots[size_t(slot)]) ++slot;
  if (slot == kSlotCount || !viewPrefab || !outOfScreenPoint || !inScreenPoint) return;
  auto* view = engine::Instantiate(viewPrefab.Get(), interfaceHolder.Get());
  engine::Vector3 out = outOfScreenPoint->position();
  // The step is in canvas units; positions are screen pixels on a scaled canvas.
  const engine::Canvas* canvas = engine::Canvas::Of(outOfScreenPoint.Get());
  const float pixelsPerUnit = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
  // With a scale factor of 0.5, slot 3 sits 200 * 0.5 * 3 = 300 pixels below slot 0.
  out.y -= kSlotSpacing * pixelsPerUnit * float(slot);
  engine::Vector3 in = inScreenPoint->position();
  in.y = out.y;
  view->Show(item, out, in);
  // Subscribing after Show is in time, because the banner raises the event only after its waits.
  view->FinishedEvent.Subscribe(this, &ResourceGainAnimator::OnViewFinished);
  viewSlots[size_t(slot)] = view;
}

void ResourceGainAnimator::OnViewFinished(ResourceGainView* finishedView) {
  finishedView->FinishedEvent.Unsubscribe(this, &ResourceGainAnimator::OnViewFinished);
  for (auto& slot : viewSlots)
    if (slot.Get() == finishedView) slot = nullptr;
}

void ResourceGainAnimator::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("outOfScreenPoint", outOfScreenPoint);
  v.Field("inScreenPoint", inScreenPoint);
  v.Field("interfaceHolder", interfaceHolder);
  v.Field("viewPrefab", viewPrefab);
}

}  // namespace game
