#pragma once
// The prefixes of every analytics event name: a member's name, ":" and the rest
// ("Korval_Custom:PlayerDeath"). The numbers are never sent.
#include <array>
#include <string_view>

namespace korval {

enum class KorvalEventLabels {
  Korval_App = 10,
  Korval_Progression = 20,
  Korval_UA = 30,
  Korval_Monetization = 40,
  Korval_GameEconomy = 50,
  Korval_Custom = 60,
  Korval_Performance = 70,
};

// The member's name ("Korval_Custom").
std::string_view KorvalEventLabelName(KorvalEventLabels label);

// Every member, in declared order.
inline constexpr std::array<KorvalEventLabels, 7> kKorvalEventLabels = {
    KorvalEventLabels::Korval_App,         KorvalEventLabels::Korval_Progression, KorvalEventLabels::Korval_UA,
    KorvalEventLabels::Korval_Monetization, KorvalEventLabels::Korval_GameEconomy, KorvalEventLabels::Korval_Custom,
    KorvalEventLabels::Korval_Performance};

}  // namespace korval
