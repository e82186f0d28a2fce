/*
 * Lists the serialised fields of the controller asset and turns its loaded text into data that can
 * be run. Validate works from the parameters inward: it hashes their names first, then goes
 * through each layer's states before its transitions, because later steps look up names that
 * earlier ones recorded. Hashes, indices and event times are derived there and are not passed to
 * the visitor. The first broken rule throws a ContentError, and the asset then stays marked as not
 * validated.
 */
#include "engine/animation/animator_controller.h"

#include <unordered_map>

#include "engine/animation/animator.h"

namespace engine {

// Names stand in the order of the enumerators, since TypeName indexes this array by the enum's
// value. A new enumerator needs its name at the same position.
std::span<const char* const> EnumNames<AnimatorControllerParameterType>::Get() {
  static const char* const names[] = {"Float", "Int", "Bool", "Trigger"};
  return names;
}

std::span<const char* const> EnumNames<AnimatorConditionMode>::Get() {
  static const char* const names[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
  return names;
}

void AnimatorControllerParameter::Reflect(Visitor& v) {
  v.Field("name", name);
  v.Field("type", type);
  v.Field("defaultFloat", defaultFloat);
  v.Field("defaultInt", defaultInt);
  v.Field("defaultBool", defaultBool);
}

// The derived `at` is left out, because CheckClip computes it again from whichever of the two
// times was given.
void AnimationEvent::Reflect(Visitor& v) {
  v.Field("functionName", functionName);
  v.Field("time", time);
  v.Field("normalizedTime", normalizedTime);
  v.Field("stringParameter", stringParameter);
  v.Field("floatParameter", floatParameter);
  v.Field("intParameter", intParameter);
}

void AnimationClip::Reflect(Visitor& v) {
  v.Field("name", name);
  v.Field("length", length);
  v.Field("loop", loop);
  v.Field("events", events);
}

void AnimatorState::Reflect(Visitor& v) {
  v.Field("name", name);
  v.Field("clip", clip);
  v.Field("speed", speed);
  v.Field("speedParameter", speedParameter);
}

void AnimatorCondition::Reflect(Visitor& v) {
  v.Field("parameter", parameter);
  v.Field("mode", mode);
  v.Field("threshold", threshold);
}

void AnimatorStateTransition::Reflect(Visitor& v) {
  v.Field("from", from);
  v.Field("to", to);
  v.Field("conditions", conditions);
  v.Field("hasExitTime", hasExitTime);
  v.Field("exitTime", exitTime);
  v.Field("duration", duration);
  v.Field("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorControllerLayer::Reflect(Visitor& v) {
  v.Field("name", name);
  v.Field("defaultWeight", defaultWeight);
  v.Field("defaultState", defaultState);
  v.Field("states", states);
  v.Field("transitions", transitions);
}

void AnimatorController::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("parameters", parameters);
  v.Field("layers", layers);
}

// Linear search that compares stored hashes, not names. The hashes are 0 until Validate has filled
// them, so a lookup before that finds nothing useful.
int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return int(i);
  return -1;
}

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

const char* TypeName(Type t) { return EnumNames<Type>::Get()[size_t(t)]; }
const char* ModeName(Mode m) { return EnumNames<Mode>::Get()[size_t(m)]; }

// A Trigger fits only If, and Equals and NotEqual take only Int, so a Float has to be compared
// with Greater or Less. The final return covers a value outside the enum.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If: return type == Type::Bool || type == Type::Trigger;
    case Mode::IfNot: return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == Type::Int;
  }
  return false;
}

void CheckClip(AnimationClip& clip, const std::string& where) {
  // Comes before the events because their times are divided by this length. Written as a negated
  // comparison so that NaN is refused too.
  if (!(clip.length > 0.0f)) throw ContentError(where + ": clip length must be > 0");
  for (size_t i = 0; i < clip.events.size(); ++i) {
    AnimationEvent& e = clip.events[i];
    const std::string at = where + ", event " + std::to_string(i) + " ('" + e.functionName + "')";
    if (e.functionName.empty()) throw ContentError(at + ": an event needs a functionName");
    // A negative time means "not given", which is the default of both fields. The two flags are
    // equal when both or neither are given, and either case is an error.
    const bool bySeconds = e.time >= 0.0f, byFraction = e.normalizedTime >= 0.0f;
    if (bySeconds == byFraction) throw ContentError(at + ": give exactly one of time and normalizedTime");
    // With a clip of 2 seconds, time 0.5 gives 0.25. Time 3 gives 1.5 and is refused below, while
    // an event exactly at the end gives 1 and passes.
    e.at = bySeconds ? e.time / clip.length : e.normalizedTime;
    if (e.at > 1.0f) throw ContentError(at + ": the event lies past the end of the clip");
  }
}

}  // namespace

// The derived hashes and indices describe the lists as they are during this call. After adding,
// removing, reordering or renaming entries, run it again, because the flag does not notice such
// edits.
void AnimatorController::Validate() {
  validated_ = false;
  // Holds pointers to names inside `parameters`, so that vector must not grow or shrink while the
  // map is in use.
  std::unordered_map<int, const std::string*> hashes;
  for (auto& p : parameters) {
    if (p.name.empty()) throw ContentError("a parameter needs a name");
    p.nameHash = Animator::StringToHash(p.name);
    auto [it, fresh] = hashes.emplace(p.nameHash, &p.name);
    // The map is keyed by hash, so a failed insert means either a repeated name or two names that
    // collide. Comparing the strings picks the right message.
    if (!fresh)
      throw ContentError(*it->second == p.name ? "parameter '" + p.name + "' is listed twice"
                                               : "parameters '" + *it->second + "' and '" + p.name +
                                                     "' have the same hash");
  }
  // Returns -1 both for an empty name and for an unknown one, so callers that accept an empty name
  // must test for it themselves. Relies on the hashes filled by the loop above.
  auto parameterIndex = [&](const std::string& name) {
    return name.empty() ? -1 : FindParameter(Animator::StringToHash(name));
  };

  if (layers.empty()) throw ContentError("a controller needs at least one layer");
  for (size_t li = 0; li < layers.size(); ++li) {
    AnimatorControllerLayer& layer = layers[li];
    const std::string lw = "layer " + std::to_string(li) + " ('" + layer.name + "')";
    if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
      throw ContentError(lw + ": defaultWeight must lie in 0..1");
    // Created anew for each layer, so two layers may use the same state name.
    std::unordered_map<std::string, int> byName;
    std::unordered_map<int, const std::string*> stateHashes;
    for (size_t si = 0; si < layer.states.size(); ++si) {
      AnimatorState& s = layer.states[si];
      const std::string sw = lw + ", state '" + s.name + "'";
      if (s.name.empty()) throw ContentError(lw + ", state " + std::to_string(si) + ": a state needs a name");
      // A transition's `from` with this text means every state, so a state of that name could not
      // be told apart from it.
      if (s.name == kAnyState) throw ContentError(sw + ": the name is reserved");
      if (!byName.emplace(s.name, int(si)).second) throw ContentError(sw + ": listed twice");
      s.nameHash = Animator::StringToHash(s.name);
      if (auto [it, fresh] = stateHashes.emplace(s.nameHash, &s.name); !fresh)
        throw ContentError(sw + ": has the same hash as state '" + *it->second + "'");
      if (!(s.speed >= 0.0f)) throw ContentError(sw + ": speed must be >= 0");
      s.speedParameterIndex = parameterIndex(s.speedParameter);
      // An empty name is valid and leaves the index at -1, meaning no multiplier. The index is
      // tested before it is used on the list.
      if (!s.speedParameter.empty() &&
          (s.speedParameterIndex < 0 || parameters[size_t(s.speedParameterIndex)].type != Type::Float))
        throw ContentError(sw + ": speedParameter '" + s.speedParameter + "' is not a Float parameter");
      CheckClip(s.clip, sw);
    }
    if (layer.defaultState.empty()) {
      // A layer without states is accepted and gets -1 as its default.
      layer.defaultStateIndex = layer.states.empty() ? -1 : 0;
    } else {
      auto it = byName.find(layer.defaultState);
      if (it == byName.end()) throw ContentError(lw + ": defaultState '" + layer.defaultState + "' does not exist");
      layer.defaultStateIndex = it->second;
    }
    for (size_t ti = 0; ti < layer.transitions.size(); ++ti) {
      AnimatorStateTransition& t = layer.transitions[ti];
      const std::string tw = lw + ", transition " + std::to_string(ti) + " ('" + t.from + "' -> '" + t.to + "')";
      if (t.from == kAnyState) {
        t.fromIndex = -1;
      } else {
        auto it = byName.find(t.from);
        if (it == byName.end()) throw ContentError(tw + ": state '" + t.from + "' does not exist");
        t.fromIndex = it->second;
      }
      // The reserved name is never in the map, so "any state" cannot be a destination.
      auto to = byName.find(t.to);
      if (to == byName.end()) throw ContentError(tw + ": state '" + t.to + "' does not exist");
      t.toIndex = to->second;
      // With neither, nothing would restrain the transition and it would hold at once.
      if (t.conditions.empty() && !t.hasExitTime)
        throw ContentError(tw + ": a transition needs conditions or an exit time");
      if (!(t.duration >= 0.0f)) throw ContentError(tw + ": duration must be >= 0");
      if (!(t.exitTime >= 0.0f)) throw ContentError(tw + ": exitTime must be >= 0");
      for (auto& c : t.conditions) {
        c.parameterIndex = parameterIndex(c.parameter);
        // Unlike a speed parameter, an empty name is an error here, since a condition must have
        // something to test.
        if (c.parameterIndex < 0) throw ContentError(tw + ": parameter '" + c.parameter + "' does not exist");
        const Type type = parameters[size_t(c.parameterIndex)].type;
        if (!ModeFits(c.mode, type))
          throw ContentError(tw + ": mode " + ModeName(c.mode) + " does not fit the " + TypeName(type) +
                             " parameter '" + c.parameter + "'");
      }
    }
  }
  // Set last, so a throw anywhere above leaves it false.
  validated_ = true;
}

}  // namespace engine
