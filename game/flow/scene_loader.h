#pragma once
// Loads a scene behind the loading canvas: fade in, 0.25 s, an asynchronous load with the progress
// bar following it, 0.25 s, fade out.
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class SceneLoader : public zelto::MonoSingleton<SceneLoader> {
  ENGINE_OBJECT(SceneLoader, zelto::MonoSingleton<SceneLoader>)
 public:
  int loadingPriority = 0;  // the loader thread priority to use while a scene loads
  engine::Ref<engine::Image> progressFill;
  engine::Ref<zelto::CanvasVisibilityController> visibility;
  engine::RoutineHandle activeLoadOperation;  // set exactly while a load routine runs

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

  // Without a loader, or with skipLoadingScreen, loads at once (single mode).
  static void LoadScene(int index, bool skipLoadingScreen);
  void LoadSceneInternal(int index);

 private:
  engine::Routine LoadRoutine(int index);
};

}  // namespace game
