/*
 * Swaps scenes either at once or behind a canvas that outlives the swap. LoadScene picks the way,
 * LoadSceneInternal turns a request away while another is running, and LoadRoutine carries the
 * load over many frames, keeping the canvas up from before the old scene goes until the new one is
 * there.
 */
#include "game/flow/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"

namespace game {

void SceneLoader::Awake() {
  MonoSingleton::Awake();
  if (IsStray()) return;
  // A single-mode load drops the old scene, and the load routine runs on this object, so it has to
  // survive to finish the bar and hide the canvas.
  engine::Object::DontDestroyOnLoad(gameObject());
  visibility = GetComponentInChildren<zelto::CanvasVisibilityController>(true);
}

void SceneLoader::LoadScene(int index, bool skipLoadingScreen) {
  SceneLoader* loader = instance.Get();
  if (!loader || skipLoadingScreen) {
    engine::SceneManager::LoadScene(index, engine::LoadSceneMode::Single);
    return;
  }
  loader->LoadSceneInternal(index);
}

void SceneLoader::LoadSceneInternal(int index) {
  if (activeLoadOperation.IsRunning()) {
    engine::Debug::LogWarning("There is an active load operation. Ignoring.");
    return;
  }
  activeLoadOperation = StartRoutine(LoadRoutine(index));
}

engine::Routine SceneLoader::LoadRoutine(int index) {
  if (auto* v = visibility.Get()) v->Show();
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(0.0f);
  // The priority belongs to the engine, not to this load, so the earlier value is kept and put
  // back afterwards.
  const int previousPriority = engine::SceneManager::backgroundLoadingPriority();
  engine::SceneManager::SetBackgroundLoadingPriority(loadingPriority);
  co_await engine::WaitForSeconds{0.25f};

  auto op = engine::SceneManager::LoadSceneAsync(index, engine::LoadSceneMode::Single);
  while (!op->isDone()) {
    if (auto* fill = progressFill.Get()) fill->SetFillAmount(op->progress());
    co_await engine::NextFrame{};
  }
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(1.0f);
  engine::SceneManager::SetBackgroundLoadingPriority(previousPriority);
  co_await engine::WaitForSeconds{0.25f};

  if (auto* v = visibility.Get()) v->Hide();
  co_await engine::NextFrame{};
  activeLoadOperation = {};
}

void SceneLoader::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("loadingPriority", loadingPriority);
  v.Field("progressFill", progressFill);
}

}  // namespace game
