#pragma once
// An authoring-time identifier for a scene object: random letters, unique among the identifier
// components of the loaded scenes. It has no run-time caller; content tools (and tests) call
// GenerateRandomIdentifier when they add the component.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace zelto {

class PersistentIdentifier : public engine::Behaviour {
  ENGINE_OBJECT(PersistentIdentifier, engine::Behaviour)
 public:
  enum class PrependType { None = 0, SceneName = 1, Custom = 2 };

  static constexpr int idLength = 10;
  static constexpr std::string_view validIdentifierChars = "abcdefghijklmnopqrstuvwxyz";

  PrependType prependType = PrependType::None;

  // Draws new letters until the full identifier differs from every identifier in the loaded scenes
  // (inactive objects included). Does nothing while the identifier is locked.
  void GenerateRandomIdentifier();
  // The letters for None; "<active scene name>_<letters>" for SceneName; "<customPrefix>_<letters>"
  // for Custom.
  [[nodiscard]] std::string GetIdentifier() const;
  [[nodiscard]] bool IsIdentifierLocked() const { return lockIdentifier; }

  void Reflect(engine::Visitor& v) override;

 private:
  bool lockIdentifier = false;
  std::string identifier;
  std::string customPrefix;

  [[nodiscard]] std::string WithPrefix(const std::string& letters) const;
};

}  // namespace zelto

template <>
struct engine::EnumNames<zelto::PersistentIdentifier::PrependType> {
  static std::span<const char* const> Get();
};
