/*
 * Maps recipes to the pools it owns and routes each request to the right one. Awake fills the map
 * from the two serialized lists, and CreatePool is the single place where pools are added, whether
 * called from there or from other code. Requests look the pool up and throw if there is none,
 * while failures during Awake are logged so that the remaining entries still get their pools.
 */
#include "foundation/pooling/pooling_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/logging/named_logger.h"

namespace zelto {
namespace {
const NamedLogger& Log() {
  static const NamedLogger logger("Pool");
  return logger;
}
}  // namespace

void PoolingManager::ParentRecipePair::Reflect(engine::Visitor& v) {
  v.Field("recipe", recipe);
  v.Field("parent", parent);
}

PoolingManager::~PoolingManager() = default;

void PoolingManager::Awake() {
  MonoSingleton::Awake();
  // The base class step runs first, as this test follows from it; a stray manager leaves without
  // making pools.
  if (IsStray()) return;
  transform()->SetParent(nullptr, true);
  transform()->SetAsFirstSibling();
  // Dropping a pool runs its destructor, which unlinks its instances without destroying them.
  recipePoolDict.clear();
  // One bad entry must not keep the pools after it from being made.
  auto create = [this](PoolRecipe* recipe, engine::Transform* parent) {
    try {
      CreatePool(recipe, parent);
    } catch (const std::exception& e) {
      Log().LogError(std::string("PoolingManager on '") + name() + "': " + e.what());
    }
  };
  for (auto& recipe : poolRecipes) create(recipe.Get(), nullptr);
  // A recipe listed in both places keeps the pool made by the loop above, and its second entry is
  // logged as an error. A pair without a parent gets a generated one.
  for (auto& pair : parentedRecipes) create(pair.recipe.Get(), pair.parent.Get());
}

void PoolingManager::CreatePool(PoolRecipe* recipe, engine::Transform* poolableParent) {
  if (!recipe) throw std::invalid_argument("PoolingManager.CreatePool: no recipe");
  // Checked up front because the Pool passed to emplace is built, starting instances included,
  // before the map could turn down a duplicate key.
  if (HasPool(recipe))
    throw std::invalid_argument("PoolingManager.CreatePool: recipe '" + recipe->DisplayName() + "' already has a pool");
  StandardPoolable* prefab = recipe->poolablePrefab.Get();
  if (!prefab) throw std::invalid_argument("PoolingManager.CreatePool: recipe '" + recipe->DisplayName() + "' has no template");
  // Set only when the parent is created here, so the rollback below removes that object and never
  // one supplied by the caller.
  engine::GameObject* madeParent = nullptr;
  if (!poolableParent) {
    madeParent = engine::GameObject::Create(prefab->gameObject()->name() + "_Parent", gameObject()->scene());
    madeParent->transform()->SetParent(transform(), true);
    poolableParent = madeParent->transform();
  }
  try {
    recipePoolDict.emplace(recipe, std::make_unique<Pool>(*recipe, poolableParent));
  } catch (...) {
    if (madeParent) engine::Object::Destroy(madeParent);
    throw;
  }
}

bool PoolingManager::HasPool(const PoolRecipe* recipe) const { return recipePoolDict.count(recipe) != 0; }

Pool* PoolingManager::GetPool(const PoolRecipe* recipe) const {
  auto it = recipePoolDict.find(recipe);
  return it == recipePoolDict.end() ? nullptr : it->second.get();
}

std::vector<const PoolRecipe*> PoolingManager::PooledRecipes() const {
  std::vector<const PoolRecipe*> recipes;
  recipes.reserve(recipePoolDict.size());
  for (const auto& [recipe, pool] : recipePoolDict) recipes.push_back(recipe);
  return recipes;
}

Pool& PoolingManager::PoolOf(const PoolRecipe* recipe) const {
  if (Pool* pool = GetPool(recipe)) return *pool;
  throw std::out_of_range("PoolingManager.Request: no pool for recipe '" +
                          (recipe ? recipe->DisplayName() : std::string("none")) + "'");
}

StandardPoolable* PoolingManager::Request(PoolRecipe* recipe, const Pool::Callback& beforeActivatingCallback) {
  return PoolOf(recipe).Request(beforeActivatingCallback);
}

StandardPoolable* PoolingManager::RequestOfType(PoolRecipe* recipe, const engine::TypeInfo& type,
                                                const Pool::Callback& beforeActivatingCallback) {
  Pool& pool = PoolOf(recipe);
  // Every instance is a clone of the template, so the template's type decides; checking first
  // means a wrong type never strands an instance outside its pool.
  StandardPoolable* prefab = pool.poolablePrefab();
  // If the template no longer exists the check is passed over: the pool can still serve a waiting
  // instance, and throws only when it has to clone a new one. The typed Request in the header
  // relies on this test for its static_cast.
  if (prefab && !prefab->GetType().IsA(type)) {
    Log().LogError("Request<" + std::string(type.name) + ">: the template of recipe '" + recipe->DisplayName() +
                   "' is a " + std::string(prefab->GetType().name) + "; nothing was handed out");
    return nullptr;
  }
  return pool.Request(beforeActivatingCallback);
}

void PoolingManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("poolRecipes", poolRecipes);
  v.Field("parentedRecipes", parentedRecipes);
}

}  // namespace zelto
