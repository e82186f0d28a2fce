/*
 * Awake publishes the configuration, OnEnable subscribes to the boot's end event and Start then
 * asks for the facade, so the subscription is in place before the boot that Start sets off can
 * raise that event. The event's handler starts a routine, which waits and then loads the next
 * scene.
 */
#include "sdk/core/bootstrap/korval_initializer.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "sdk/core/config/korval_config_overlay.h"
#include "sdk/core/facade/korval.h"

namespace korval {

void KorvalInitializer::Awake() {
  engine::Application::SetTargetFrameRate(60);
  engine::QualitySettings::SetVSyncCount(0);
  PublishKorvalConfig(korvalConfigObject, name());
}

void PublishKorvalConfig(const engine::Ref<KorvalConfigObject>& config, const std::string& who) {
  if (config)
    KorvalConfigOverlay::Apply(*config);
  else
    engine::Debug::LogError(who + ".Awake: korvalConfigObject is not set; the SDK's integrations have no configuration");
  // Assigned even when the asset is missing, so the facade then holds an empty reference.
  Korval::KorvalConfigObject = config;
}

void KorvalInitializer::OnEnable() { Korval::OnSdkInitializationEnd.Subscribe(this, &KorvalInitializer::OnSdkInitializationEnd); }

void KorvalInitializer::OnDisable() {
  Korval::OnSdkInitializationEnd.Unsubscribe(this, &KorvalInitializer::OnSdkInitializationEnd);
}

void KorvalInitializer::Start() {
  _instance = Korval::Instance();
  engine::Debug::Log(_instance->name());
  // SetParent takes the child out of this transform, so index 0 is the next one each time and
  // three children take three passes; a rising index would skip children.
  engine::Transform* own = transform();
  while (own->childCount() > 0) own->GetChild(0)->SetParent(_instance->transform(), true);
}

void KorvalInitializer::OnSdkInitializationEnd(float, const std::string&) {
  engine::Debug::Log(name() + ".OnSdkInitializationEnd");
  StartRoutine(OnSdkInitializationEndInternal());
}

engine::Routine KorvalInitializer::OnSdkInitializationEndInternal() {
  engine::Debug::Log(name() + ".OnSdkInitializationEndInternal");
  co_await engine::WaitForSeconds{0.25f};
  engine::SceneManager::LoadSceneAsync(1);
}

void KorvalInitializer::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("korvalConfigObject", korvalConfigObject);
}

}  // namespace korval
