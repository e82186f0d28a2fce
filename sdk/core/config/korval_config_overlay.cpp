/*
 * Keeps at most one set of replacement values for the configuration asset in process-wide state.
 * Load checks a file completely against the fields that KorvalConfigObject reflects before it
 * stores anything, and Apply later writes the stored values into an asset. Load must therefore
 * come before the asset is published, or the values arrive too late for that publication.
 */
#include "sdk/core/config/korval_config_overlay.h"

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "sdk/core/config/korval_config_object.h"

namespace korval {
namespace {

using json = nlohmann::json;

struct Overlay {
  std::optional<json> fields;
  std::string file;
};

// Created on first use and never deleted; the registered reset puts an empty Overlay in its place.
Overlay& State() {
  static Overlay* overlay = [] {
    auto* o = new Overlay;
    engine::StaticState::Register("korval.KorvalConfigOverlay", [] { State() = Overlay{}; });
    return o;
  }();
  return *overlay;
}

// The leaf type ("string", "bool") of each serialised field, to check a file before reading it, so
// that no error message ever quotes a value.
class FieldTypes final : public engine::Visitor {
 public:
  std::map<std::string, std::string, std::less<>> types;
  void Leaf(std::string_view name, void*, const engine::LeafOps& ops) override { types[std::string(name)] = ops.typeName; }
  void Reference(std::string_view, engine::RefBase&, const engine::RefKind&) override {}
  bool BeginRecord(std::string_view) override { return false; }
  void EndRecord() override {}
  size_t BeginArray(std::string_view, size_t) override { return 0; }
  void EndArray() override {}
};

// A field type other than these two matches no JSON value, so such a field would be refused.
bool HasJsonType(const json& j, const std::string& type) {
  if (type == "string") return j.is_string();
  if (type == "bool") return j.is_boolean();
  return false;
}

engine::FileResult Fail(const std::filesystem::path& file, const std::string& why) {
  return {false, "config overlay '" + file.string() + "': " + why};
}

}  // namespace

engine::FileResult KorvalConfigOverlay::Load(const std::filesystem::path& file) {
  // The earlier overlay goes first, so a failed load leaves IsLoaded false instead of keeping old
  // values.
  State() = Overlay{};
  std::string text;
  if (auto read = engine::ReadFile(file, text); !read) return read;
  if (std::string deep = engine::JsonDepthProblem(text); !deep.empty()) return Fail(file, deep);
  // With exceptions turned off, malformed text gives a discarded value, which the next line tests.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail(file, "not a JSON object");

  // A throwaway asset is visited just to collect its field names and types; its values are not
  // read.
  KorvalConfigObject probe;
  FieldTypes fields;
  probe.Reflect(fields);
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() == "type") {
      // The type entry may be absent, but if present it must match. Testing for a string first
      // keeps get from throwing on, say, a number.
      if (!it->is_string() || it->get<std::string>() != "KorvalConfigObject")
        return Fail(file, "\"type\" must be \"KorvalConfigObject\"");
      continue;
    }
    auto type = fields.types.find(it.key());
    if (type == fields.types.end()) return Fail(file, "unknown field '" + engine::Excerpt(it.key()) + "'");
    // A JSON null fails this test too, so a field is left alone by omitting it.
    if (!HasJsonType(*it, type->second)) return Fail(file, "field '" + it.key() + "' must be a " + type->second);
  }
  // Removed so that only fields remain: a file with the type and one key is logged by Apply as 1
  // value.
  doc.erase("type");
  State().fields = std::move(doc);
  State().file = file.string();
  return {true, {}};
}

void KorvalConfigOverlay::Apply(KorvalConfigObject& config) {
  const Overlay& overlay = State();
  if (!overlay.fields) return;
  engine::Content::ReadFields(config, *overlay.fields, overlay.file);
  engine::Debug::Log("KorvalConfigOverlay: " + std::to_string(overlay.fields->size()) + " values of '" +
                     config.name() + "' replaced from " + overlay.file);
}

bool KorvalConfigOverlay::IsLoaded() { return State().fields.has_value(); }

}  // namespace korval
