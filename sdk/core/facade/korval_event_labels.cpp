/*
 * Maps each label to the text that IsKeyLabeled tests as a prefix and Labeled puts in front of a
 * bare key.
 */
#include "sdk/core/facade/korval_event_labels.h"

namespace korval {

std::string_view KorvalEventLabelName(KorvalEventLabels label) {
  switch (label) {
    case KorvalEventLabels::Korval_App: return "Korval_App";
    case KorvalEventLabels::Korval_Progression: return "Korval_Progression";
    case KorvalEventLabels::Korval_UA: return "Korval_UA";
    case KorvalEventLabels::Korval_Monetization: return "Korval_Monetization";
    case KorvalEventLabels::Korval_GameEconomy: return "Korval_GameEconomy";
    case KorvalEventLabels::Korval_Custom: return "Korval_Custom";
    case KorvalEventLabels::Korval_Performance: return "Korval_Performance";
  }
  // Reached only by a value without a case above. A member added to kKorvalEventLabels needs its
  // own case: every string starts with "", so IsKeyLabeled would then take any key as labelled.
  return "";
}

}  // namespace korval
