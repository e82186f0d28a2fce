#pragma once
// The camera brain: on the main camera's object, it shows what the virtual cameras see.
//
// Each frame, in the camera rig (after LateUpdate and after the virtual cameras' updates), the
// brain takes the enabled virtual camera of highest priority as live, in the same frame a
// priority or an enable flag changes. When the live camera changes, it blends from what it showed
// to the new camera with `defaultBlend`, or with what the blend override returns for that pair; a
// blend interrupted by another change starts from the picture of that moment. The first live
// camera is cut to. The blend's weight starts at 0 in the frame of the change and grows by the
// scaled frame time. The result goes to the brain's own transform (position plus the shake,
// rotation) and the lens to a Camera on the same object. With no enabled virtual camera the brain
// leaves its object as it is.
#include <functional>

#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
  ENGINE_OBJECT(CameraBrain, Behaviour)
 public:
  CameraBrain() = default;

  CameraBlendDefinition defaultBlend;

  // Chooses the blend from one live camera to the next; `from` is none when the camera left
  // behind is gone. One hook serves every brain.
  using BlendOverride = std::function<CameraBlendDefinition(VirtualCamera* from, VirtualCamera* to,
                                                            const CameraBlendDefinition& defaultBlend,
                                                            CameraBrain* brain)>;
  // Replaces any earlier hook. With an owner, the hook is dropped once the owner is destroyed.
  // An error escaping the hook is logged and the default blend is used.
  static void SetBlendOverride(BlendOverride hook, const Object* owner = nullptr);
  static void ClearBlendOverride();

  [[nodiscard]] VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
  [[nodiscard]] bool isBlending() const { return blend_.active; }
  // The blend in progress (meaningful while isBlending) and its elapsed seconds.
  [[nodiscard]] const CameraBlendDefinition& activeBlend() const { return blend_.definition; }
  [[nodiscard]] float blendElapsed() const { return blend_.elapsed; }
  // What the brain wrote last.
  [[nodiscard]] const CameraState& outputState() const { return output_; }

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  friend class CameraRigModule;
  void UpdateRig(float deltaTime);
  CameraBlendDefinition ChooseBlend(VirtualCamera* from, VirtualCamera* to);

  struct Blend {
    bool active = false;
    Ref<VirtualCamera> from;  // none when blending from a picture
    CameraState fromState;
    CameraBlendDefinition definition;
    float elapsed = 0.0f;
  };
  Ref<VirtualCamera> live_;
  Blend blend_;
  CameraState output_;
  bool hasOutput_ = false;
};

}  // namespace engine
