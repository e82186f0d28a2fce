#pragma once
// The gameplay HUD: the holder shown only on a map, the bag list, and the health and torch bars.
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/views/item_list_displayer.h"

namespace game {

class MapController;
class PlayerBag;

// Shows `holder` from each map load until the return to the base.
class GameplayCanvasHider : public engine::Behaviour {
  ENGINE_OBJECT(GameplayCanvasHider, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> holder;

  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
  void OnBaseLoaded();
};

// Lists what the player's bag carries.
class PlayerBagView : public engine::Behaviour {
  ENGINE_OBJECT(PlayerBagView, engine::Behaviour)
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlayerBagUpdated();

  engine::Ref<ItemListDisplayer> listDisplayer;
  engine::Ref<PlayerBag> bag;
};

// Health as a share and as "37.5/100". A maximum of 0 shows 0.
class PlayerHealthBar : public engine::Behaviour {
  ENGINE_OBJECT(PlayerHealthBar, engine::Behaviour)
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> label;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnHealthUpdated(float health);
  bool subscribed = false;
};

// The torch's remaining share; below alarmRatio the icon pulses white to red until it rises above.
class PlayerTorchBar : public engine::Behaviour {
  ENGINE_OBJECT(PlayerTorchBar, engine::Behaviour)
 public:
  float alarmRatio = 0.1f;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> torchIcon;

  [[nodiscard]] bool alarmRunning() const { return colorTween.IsActive(); }

  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Tweener<engine::Color> colorTween;
};

}  // namespace game
