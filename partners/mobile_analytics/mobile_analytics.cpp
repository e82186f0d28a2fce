/*
 * Takes analytics calls, checks event names and parameters against fixed limits, and sorts each
 * event's text into one of three lists. LogEvent builds the text, finds the first problem and
 * files the event as rejected, logged or, while collection is off, uncollected. User properties
 * and the user id are simply stored, and the dependency check answers through the deliverer.
 */
#include "partners/mobile_analytics/mobile_analytics.h"

namespace partners {
namespace {
constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxParameters = 25;

// Compares ASCII ranges, so the result does not depend on the locale and the bytes of an accented
// UTF-8 letter are refused.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

std::string ValueText(const MobileAnalyticsParameter& p) {
  if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
  if (const auto* i = std::get_if<int64_t>(&p.value)) return ArgText(*i);
  // Whatever is neither text nor integer must be a double; std::get throws for another
  // alternative.
  return ArgText(std::get<double>(p.value));
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

MobileAnalytics& MobileAnalytics::Instance() { return ProcessWide<MobileAnalytics>("partners.MobileAnalytics"); }

void MobileAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  record.Add("CheckAndFixDependenciesAsync");
  // The status is copied at the call, so changing dependencyStatus later does not alter an answer
  // still waiting.
  delivery.Deliver("CheckAndFixDependencies", [continuation = std::move(continuation), status = dependencyStatus] {
    if (continuation) continuation(status);
  });
}

MobileAnalyticsApp* MobileAnalytics::DefaultInstance() {
  record.Add("DefaultInstance");
  // Hands out the address of a member, so repeated calls give the same pointer and the caller must
  // not delete it.
  return &app_;
}

void MobileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  record.Add("SetUserProperty", {name, value});
  userProperties[name] = value;
}

void MobileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  record.Add("SetAnalyticsCollectionEnabled", {ArgText(enabled)});
  collectionEnabled = enabled;
}

void MobileAnalytics::SetUserId(const std::string& id) {
  record.Add("SetUserId", {id});
  userId = id;
}

std::string MobileAnalytics::NameProblem(const std::string& name) {
  // Returns the first rule broken, or an empty string for a good name. A name of 40 characters
  // passes and one of 41 does not; "2nd_try" fails on its first character.
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxNameLength) return "the name is longer than 40 characters";
  if (!IsLetter(name[0])) return "the name does not begin with a letter";
  for (char c : name)
    if (!IsNameChar(c)) return "the name holds a character other than letters, digits and '_'";
  return {};
}

std::string MobileAnalytics::EventText(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters) {
  return name + ParametersText(parameters);
}

std::string MobileAnalytics::ParametersText(const std::vector<MobileAnalyticsParameter>& parameters) {
  // A parameter "mode" with the text "hard" gives "(mode=hard)"; an empty list gives "()".
  std::string text = "(";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i) text += ", ";
    text += parameters[i].name + "=" + ValueText(parameters[i]);
  }
  return text + ")";
}

void MobileAnalytics::LogEvent(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters) {
  const std::string text = EventText(name, parameters);
  // Recorded before the checks, so rejected events appear in the call record too.
  record.Add("LogEvent", {text});
  std::string problem = NameProblem(name);
  // Exactly 25 parameters are accepted. A bad event name takes precedence over this message, and
  // both over a bad parameter name, since later checks run only while no problem is found.
  if (problem.empty() && parameters.size() > kMaxParameters) problem = "more than 25 parameters";
  for (const auto& p : parameters)
    if (problem.empty())
      if (std::string bad = NameProblem(p.name); !bad.empty()) problem = "parameter '" + p.name + "': " + bad;
  // Problems are decided before collection is looked at, so a malformed event lands in rejected
  // even while collection is off.
  if (!problem.empty())
    rejected.push_back(text + ": " + problem);
  else
    (collectionEnabled ? logged : uncollected).push_back(text);
}

void MobileAnalytics::Reset() {
  // Waiting deliveries are dropped before the state returns to its defaults, where collection is
  // on.
  delivery.Reset();
  record.Clear();
  dependencyStatus = DependencyStatus::Available;
  collectionEnabled = true;
  userId.clear();
  userProperties.clear();
  logged.clear();
  uncollected.clear();
  rejected.clear();
}

}  // namespace partners
