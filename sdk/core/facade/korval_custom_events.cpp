// Korval's custom analytics events.
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/facade/korval_event_labels.h"
#include "sdk/core/text/number_text.h"

namespace korval {
namespace {

// Case-sensitive prefix test against every label name; no ":" is required.
bool IsKeyLabeled(const std::string& key) {
  for (KorvalEventLabels label : kKorvalEventLabels)
    if (key.starts_with(KorvalEventLabelName(label))) return true;
  return false;
}

// "PlayerDeath" becomes "Korval_Custom:PlayerDeath", while "Korval_UA:Install" comes back
// unchanged. An empty key starts with none of the labels, so it turns into "Korval_Custom:".
std::string Labeled(std::string key) {
  if (IsKeyLabeled(key)) return key;
  return std::string(KorvalEventLabelName(KorvalEventLabels::Korval_Custom)) + ":" + key;
}

}  // namespace

void Korval::ANALYTICS_CustomEvent(std::string key, float value) {
  if (engine::Application::isEditor()) return;
  // Labelled before the log and the event, so subscribers receive exactly the key that the log
  // shows.
  key = Labeled(std::move(key));
  engine::Debug::Log(ObjectName() + ".ANALYTICS_CustomEvent start key: " + key + " , value: " + FormatGeneral(value));
  ActionsAnalyticsCustomEvent.Invoke(key, value);
  engine::Debug::Log(ObjectName() + ".ANALYTICS_CustomEvent end");
}

// Follows the same path as the float overload but raises a separate event, so a listener that
// wants both forms has to subscribe to both.
void Korval::ANALYTICS_CustomEvent(std::string key, const ValueMap& parameters) {
  if (engine::Application::isEditor()) return;
  key = Labeled(std::move(key));
  // The map's type, never its contents: parameters may carry purchase data.
  engine::Debug::Log(ObjectName() + ".ANALYTICS_CustomEvent start key: " + key + " , parameters: ValueMap");
  ActionsAnalyticsCustomEventDictionary.Invoke(key, parameters);
  engine::Debug::Log(ObjectName() + ".ANALYTICS_CustomEvent end");
}

}  // namespace korval
