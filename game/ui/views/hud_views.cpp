/*
 * Drives the gameplay HUD in two ways: the canvas holder, bag list and health bar react to events
 * they subscribe to in Start, while the torch bar polls the player's light in LateUpdate. The
 * player is reached through the PlayerAccessor singleton, and a missing one leaves a widget as it
 * was. Subscriptions made in Start are undone in OnDestroy.
 */
#include "game/ui/views/hud_views.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/player/player_accessor.h"
#include "game/player/player_bag.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"
#include "game/ui/number_formatter.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

// Looked up afresh on each call, so callers must handle null when there is no accessor or no unit.
PlayerUnit* Unit() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  return player ? player->unit.Get() : nullptr;
}

}  // namespace

// --- GameplayCanvasHider

void GameplayCanvasHider::Start() {
  // Hidden until a map load is reported; the events only tell of later changes.
  if (holder) holder->SetActive(false);
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Subscribe(this, &GameplayCanvasHider::OnMapLoaded);
    maps->BaseLoadedEvent.Subscribe(this, &GameplayCanvasHider::OnBaseLoaded);
  }
}

void GameplayCanvasHider::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Unsubscribe(this, &GameplayCanvasHider::OnMapLoaded);
    maps->BaseLoadedEvent.Unsubscribe(this, &GameplayCanvasHider::OnBaseLoaded);
  }
}

void GameplayCanvasHider::OnMapLoaded(MapController*) {
  if (holder) holder->SetActive(true);
}

void GameplayCanvasHider::OnBaseLoaded() {
  if (holder) holder->SetActive(false);
}

void GameplayCanvasHider::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("holder", holder);
}

// --- PlayerBagView

void PlayerBagView::Awake() { listDisplayer = GetComponent<ItemListDisplayer>(); }

void PlayerBagView::Start() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  // The bag is kept so that OnDestroy unsubscribes from the same object that Start subscribed to.
  bag = player ? player->bag : engine::Ref<PlayerBag>();
  if (bag) bag->UpdatedEvent.Subscribe(this, &PlayerBagView::OnPlayerBagUpdated);
}

void PlayerBagView::OnDestroy() {
  if (bag) bag->UpdatedEvent.Unsubscribe(this, &PlayerBagView::OnPlayerBagUpdated);
}

void PlayerBagView::OnPlayerBagUpdated() {
  if (listDisplayer && bag) listDisplayer->DisplayList(bag->carriedItems);
}

// --- PlayerHealthBar

void PlayerHealthBar::Start() {
  if (PlayerUnit* unit = Unit()) {
    unit->CurrentHealthUpdatedEvent.Subscribe(this, &PlayerHealthBar::OnHealthUpdated);
    subscribed = true;
  }
  // An enable that came before the unit existed showed nothing, so the bar is filled again here.
  OnEnable();
}

// Shows the current value whenever the bar comes on, not only at the next change.
void PlayerHealthBar::OnEnable() {
  if (PlayerUnit* unit = Unit()) OnHealthUpdated(unit->GetCurrentHealth());
}

void PlayerHealthBar::OnDestroy() {
  // The flag skips the unsubscribe when Start found no unit and so never subscribed.
  if (PlayerUnit* unit = Unit(); unit && subscribed)
    unit->CurrentHealthUpdatedEvent.Unsubscribe(this, &PlayerHealthBar::OnHealthUpdated);
}

// The event's argument is ignored: both numbers are read from the unit, so slider and label agree.
// 30 of 120 sets the slider to 0.25.
void PlayerHealthBar::OnHealthUpdated(float) {
  PlayerUnit* unit = Unit();
  if (!unit) return;
  const float health = unit->GetCurrentHealth();
  const float maximum = unit->GetMaxHealth();
  if (slider) slider->SetValue(maximum > 0 ? health / maximum : 0.0f);
  if (label) {
    label->text = NumberFormatter::Format(health, DecimalPattern::UpTo(1)) + "/" +
                  NumberFormatter::Format(maximum, DecimalPattern::UpTo(1));
  }
}

void PlayerHealthBar::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("slider", slider);
  v.Field("label", label);
}

// --- PlayerTorchBar

void PlayerTorchBar::LateUpdate() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (!player || !player->pointLight) return;
  const float ratio = std::clamp(player->pointLight->GetRemainingRatio(), 0.0f, 1.0f);
  if (slider) slider->SetValue(ratio);
  if (!torchIcon) return;
  // Checking the tween keeps the pulse from restarting each frame. With alarmRatio 0.1, a ratio of
  // 0.05 starts it, exactly 0.1 changes nothing, and 0.2 ends it.
  if (ratio < alarmRatio && !colorTween.IsActive()) {
    // The tween starts from the icon's present colour, so white is set first as one end of the
    // pulse.
    torchIcon->color = engine::Color::white;
    colorTween = engine::Tween::Color(torchIcon.Get(), engine::Color(1, 0, 0, 1), 0.5f)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo);
  } else if (ratio > alarmRatio && colorTween.IsActive()) {
    // Killing the tween can leave the icon partway to red, so white is put back by hand.
    colorTween.Kill();
    colorTween = {};
    torchIcon->color = engine::Color::white;
  }
}

void PlayerTorchBar::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("alarmRatio", alarmRatio);
  v.Field("slider", slider);
  v.Field("torchIcon", torchIcon);
}

}  // namespace game
