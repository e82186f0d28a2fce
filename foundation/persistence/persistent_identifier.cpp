/*
 * Draws random letters for a scene object and builds its full identifier from them. Only the bare
 * letters are stored; the prefix is added again on each GetIdentifier call, so a scene-name prefix
 * follows whichever scene is active at that moment.
 */
#include "foundation/persistence/persistent_identifier.h"

#include <unordered_set>

#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/math/random.h"

namespace zelto {

void PersistentIdentifier::GenerateRandomIdentifier() {
  if (lockIdentifier) return;
  // Collected once before drawing, so the retries below need only a set lookup.
  std::unordered_set<std::string> taken;
  for (const PersistentIdentifier* other : engine::FindObjectsOfType<PersistentIdentifier>(true))
    taken.insert(other->GetIdentifier());
  // Compared with the prefix, as GetIdentifier gives it: two objects clash on their full identifiers.
  std::string letters;
  // Redraws all the letters on a clash; the body has to run once before there is anything to test.
  do {
    letters.clear();
    for (int i = 0; i < idLength; ++i)
      letters += validIdentifierChars[size_t(engine::Random::Range(0, int(validIdentifierChars.size())))];
  } while (taken.count(WithPrefix(letters)));
  identifier = letters;
}

std::string PersistentIdentifier::GetIdentifier() const { return WithPrefix(identifier); }

std::string PersistentIdentifier::WithPrefix(const std::string& letters) const {
  switch (prependType) {
    case PrependType::SceneName: {
      const engine::Scene* scene = engine::SceneManager::GetActiveScene();
      // Without an active scene the name part is empty, so letters "abc" give "_abc".
      return (scene ? scene->name() : std::string()) + "_" + letters;
    }
    case PrependType::Custom:
      return customPrefix + "_" + letters;
    case PrependType::None:
      break;
  }
  return letters;
}

void PersistentIdentifier::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("lockIdentifier", lockIdentifier);
  v.Field("prependType", prependType);
  v.Field("identifier", identifier);
  v.Field("customPrefix", customPrefix);
}

}  // namespace zelto

std::span<const char* const> engine::EnumNames<zelto::PersistentIdentifier::PrependType>::Get() {
  // The order matches the enum's values 0, 1 and 2.
  static const char* const names[] = {"None", "SceneName", "Custom"};
  return names;
}
