#pragma once
// The full-screen map: the active map's picture stands still and a marker moves over it with the
// player. Opened from the minimap's open button during a map run.
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/popups/base_popup.h"
#include "game/world/map_so.h"

namespace game {

class ExpandedMapPopup : public BasePopup<ExpandedMapPopup> {
  ENGINE_OBJECT(ExpandedMapPopup, BasePopup<ExpandedMapPopup>)
 public:
  engine::Ref<engine::Image> mapImage;
  engine::Ref<engine::RectTransform> playerIndicator;  // a sibling of the picture, moved
  engine::Ref<engine::RectTransform> mapTransform;     // not moved
  MapSO::MinimapConfig activeConfig;

  // Shows `minimapConfig`'s picture and opens the popup.
  void ShowMap(const MapSO::MinimapConfig& minimapConfig);

  // How many times ShowMap opened the popup in this scene.
  [[nodiscard]] int timesOpened() const { return timesOpened_; }

  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  int timesOpened_ = 0;
};

}  // namespace game
