#include "game/ui/death/base_return_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/ui/death/screen_fader.h"
#include "game/world/map_manager.h"

namespace game {

void BaseReturnButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &BaseReturnButton::OnTap);
  else
    engine::Debug::LogError("BaseReturnButton on '" + name() + "' has no Button on its object");
}

void BaseReturnButton::OnTap() {
  if (returning) return;
  returning = true;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (player && player->unit) player->unit->invincible = true;
  ScreenFader* fader = ScreenFader::instance.Get();
  // The rest runs on the fader, or without one on the map manager: the base load switches off the
  // HUD holder this button may sit on, which would end a routine of the button's own before the
  // return is over and leave the button shut.
  if (!fader) {
    engine::Debug::LogError("BaseReturnButton on '" + name() + "': no ScreenFader in the scene, returning without the fade");
    MapManager* maps = MapManager::instance.Get();
    engine::RoutineScheduler::Start(maps ? static_cast<engine::Component*>(maps) : this, AfterFade());
    return;
  }
  engine::Ref<BaseReturnButton> self = this;
  fader->FadeTo(kFadeSeconds, fadeOutColor, [self] {
    ScreenFader* covered = ScreenFader::instance.Get();
    if (self && covered) engine::RoutineScheduler::Start(covered, self->AfterFade());
  });
}

engine::Routine BaseReturnButton::AfterFade() {
  // Copied: the button's object may be switched off or gone by the time the fade back starts.
  engine::Ref<BaseReturnButton> self = this;
  const engine::Color color = fadeOutColor;
  co_await engine::WaitForSeconds{kLoadAfterCoveredSeconds};
  if (MapManager* maps = MapManager::instance.Get()) maps->LoadBase();
  co_await engine::WaitForSeconds{kClearAfterLoadSeconds};
  if (ScreenFader* fader = ScreenFader::instance.Get()) fader->FadeFrom(kFadeSeconds, color);
  if (self) self->returning = false;
}

void BaseReturnButton::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("fadeOutColor", fadeOutColor);
}

}  // namespace game
