#pragma once
// The corner minimap of a map run: the map's picture scrolled so the player stays at the window's
// centre, a heading arrow, zoom buttons stepping round the zoom levels, and an open button for the
// expanded map. At the base it does not update and the open button does nothing. The zoom level
// survives map runs within the scene; the scale eases towards it on scaled time.
//
// A minimap whose zoom levels are missing or not all positive is refused at its creation step: it
// logs which object is wrong and stays idle.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/world/map_so.h"

namespace game {

class MapController;

class MinimapManager : public zelto::MonoSingleton<MinimapManager> {
  ENGINE_OBJECT(MinimapManager, zelto::MonoSingleton<MinimapManager>)
 public:
  static constexpr float kZoomRate = 5.0f;  // share of the way to the zoom level per scaled second

  std::vector<float> zoomSegments;  // scales of the picture
  engine::Ref<engine::Image> mapImage;
  engine::Ref<engine::RectTransform> mapTransform;      // moved and scaled
  engine::Ref<engine::RectTransform> viewporTransform;  // the window; layout only
  engine::Ref<engine::RectTransform> playerIndicator;   // the heading arrow
  engine::Ref<engine::Button> zoomInButton;
  engine::Ref<engine::Button> zoomOutButton;
  engine::Ref<engine::Button> openButton;
  int zoomSegment = 0;
  MapSO::MinimapConfig minimapConfig;  // of the loaded map

  [[nodiscard]] bool idle() const { return idle_; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
  void OnTapZoomIn();
  void OnTapZoomOut();
  void OnTapOpen();
  // Why the zoom levels cannot be used, or empty when they can.
  [[nodiscard]] std::string ZoomSegmentsFault() const;

  bool idle_ = false;
};

}  // namespace game
