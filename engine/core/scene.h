#pragma once
// Scenes and scene loading. content/build.json lists the scenes by build index.
//
// A single-mode load destroys the loaded scenes' objects (except those kept with
// DontDestroyOnLoad) before the new scene's creation steps run. A synchronous load asked for
// during a frame completes in that frame's scene-load phase; asked for between frames it
// completes at once. An asynchronous load reads the file in the scene-load phase of the frame
// it was asked in (progress 0.45), builds the objects in the next (0.9) and activates them in the
// one after, or later, once allowSceneActivation is true (1.0, done).
// A scene file that fails to load leaves the loaded scenes as they were; the error is logged and
// kept in loadErrors() (LoadScene does not throw, whether asked for during a frame or between).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct Lifecycle;

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
  [[nodiscard]] size_t objectCount() const;
  // Every object of the scene (not only roots), in creation order.
  template <class F>
  void ForEachObject(F&& f) const {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]) f(objects_[i].get());
  }

 private:
  friend class World;
  friend struct Lifecycle;
  friend struct SceneOps;
  friend class GameObject;
  std::string name_, path_;
  int buildIndex_ = -1;
  bool loaded_ = false;  // live: its objects get lifecycle steps
  std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, creation order
  size_t destroyedSlots_ = 0;
};

class AsyncOperation {
 public:
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool isDone() const { return done_; }
  [[nodiscard]] bool failed() const { return failed_; }
  bool allowSceneActivation = true;
  int priority = 0;
  Event<AsyncOperation&> completed;

 private:
  friend class World;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  // Scene files by build index, as content paths ("scenes/entry").
  static void SetBuildList(std::vector<std::string> scenePaths);
  [[nodiscard]] static int sceneCountInBuildSettings();

  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  [[nodiscard]] static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  [[nodiscard]] static int sceneCount();           // loaded scenes, the kept-objects scene excluded
  [[nodiscard]] static Scene* GetSceneAt(int index);
  // An empty live scene, made active when none is; for tests and code-built worlds.
  static Scene* CreateScene(std::string name);

  // Loads and activates that went wrong, with the file and field, for the program to report.
  [[nodiscard]] static const std::vector<std::string>& loadErrors();

  // The loader's thread priority setting; kept for callers that set and restore it.
  [[nodiscard]] static int backgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(int priority);

  static inline Event<Scene*, LoadSceneMode> sceneLoaded;
  static inline Event<Scene*> sceneUnloaded;
  static inline Event<Scene*, Scene*> activeSceneChanged;
  // Scenes loaded since start-up, for the run summary.
  [[nodiscard]] static int loadedSinceStart();
};

}  // namespace engine
