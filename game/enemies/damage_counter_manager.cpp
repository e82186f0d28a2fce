/*
 * Requests labels from two pools and sets them up for each showing. The manager also installs a
 * callback on the player unit in Start and removes it in OnDestroy, so the player's hits reach the
 * same Show. A missing recipe or a failed request simply shows nothing.
 */
#include "game/enemies/damage_counter_manager.h"

#include "engine/core/log.h"
#include "game/enemies/damage_text_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"

namespace game {
namespace {
// The engine's colour equality: a squared difference below 1e-10.
bool NearlyEqual(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void DamageCounterManager::Awake() {
  MonoSingleton::Awake();
  // A stray duplicate stops here and in Start, so it never takes over the player's hook.
  if (IsStray()) return;
  if (!textRecipe) engine::Debug::LogError("DamageCounterManager on '" + name() + "': no textRecipe");
}

void DamageCounterManager::Start() {
  if (IsStray()) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerUnit* unit = player ? player->unit.Get() : nullptr;
  if (!unit) return;
  // Remembered so that OnDestroy clears the hook on the very unit that received it. A stray has
  // none here and so leaves the real manager's hook alone.
  hookedUnit_ = unit;
  // Captures nothing and looks the manager up on each call, so the callback holds no pointer to a
  // manager that may be gone.
  unit->showDamageNumber = [](float value, const engine::Vector3& at, float size, const engine::Color& color) {
    if (DamageCounterManager* manager = instance.Get()) manager->Show(value, at, size, color);
  };
}

void DamageCounterManager::OnDestroy() {
  if (PlayerUnit* unit = hookedUnit_.Get()) unit->showDamageNumber = nullptr;
}

void DamageCounterManager::Show(float number, const engine::Vector3& worldPosition, float size,
                                const engine::Color& color) {
  zelto::PoolRecipe* recipe = textRecipe.Get();
  if (!recipe) return;
  auto* label = recipe->Request<DamageTextPoolable>();
  if (!label) return;
  // Set before label->Show, which copies originalColor to the text with alpha forced to 1. A
  // reused label would otherwise keep its last colour.
  label->originalColor = NearlyEqual(color, engine::Color(0, 0, 0, 0)) ? engine::Color(1, 1, 1, 1) : color;
  label->transform()->SetLocalScale(engine::Vector3(size, size, size));
  label->Show(number, worldPosition);
}

void DamageCounterManager::ShowDestroyed(const engine::Vector3& worldPosition) {
  zelto::PoolRecipe* recipe = destroyedTextRecipe.Get();
  if (!recipe) return;
  if (auto* label = recipe->Request<DestroyedTextPoolable>()) label->Show(worldPosition);
}

void DamageCounterManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("textRecipe", textRecipe);
  v.Field("destroyedTextRecipe", destroyedTextRecipe);
}

}  // namespace game
