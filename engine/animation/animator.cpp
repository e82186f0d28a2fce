/*
 * Plays an AnimatorController's layered state machine on one game object and hands the clips'
 * events to the components that handle them. Ready() builds the per-play data (parameter values,
 * one run per layer) from the controller, and the public calls that need this data go through it
 * first, so a controller set at any moment is picked up on next use. Each frame Advance steps the
 * layers in order, queuing events in pending_ as state times move and starting transitions whose
 * conditions hold. Only after the last layer has stepped does DispatchEvents call the receivers,
 * so they see states that have finished moving.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_module.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// The names are listed by enumerator value, the way Param looks up parameter type names, so the
// order must follow the enum.
std::span<const char* const> EnumNames<AnimatorCullingMode>::Get() {
  static const char* const names[] = {"AlwaysAnimate", "CullCompletely"};
  return names;
}

std::span<const char* const> EnumNames<AnimatorUpdateMode>::Get() {
  static const char* const names[] = {"Normal", "UnscaledTime"};
  return names;
}

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace {
// Keys of the once-only warnings that are not about a parameter.
constexpr int kWarnNoController = 0x7fff0001;
// These keys share warned_ with parameter ids and state name hashes, which is why they are large
// fixed values and not small counters.
constexpr int kWarnBadController = 0x7fff0002;
constexpr int kWarnLayer = 0x7fff0003;
// Most loops of one clip whose events fire in a single step (a runaway speed cannot stall the frame).
constexpr double kMaxLoopsPerStep = 100.0;
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return nameHash == Animator::StringToHash(name); }

// 32-bit FNV-1a over the name's bytes. Reading them as unsigned char gives the same hash whether
// or not plain char is signed on the platform.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // The upper half of the hash range comes out negative, so a negative id is as valid as a
  // positive one and must not be taken for "none".
  return int(int32_t(h));
}

void Animator::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("controller", controller_);
  v.Field("speed", speed);
  v.Field("cullingMode", cullingMode);
  v.Field("updateMode", updateMode);
}

void Animator::SetController(AnimatorController* controller) {
  controller_ = controller;
  // Forgetting the built controller makes the next Ready() rebuild, even when the same controller
  // is set again: parameters and states return to their defaults.
  builtFor_ = nullptr;
  warned_.clear();
}

void Animator::OnEnable() {
  AnimationModule::Get().Track(this);
  Ready();
}

void Animator::OnDisable() {
  AnimationModule::Get().Untrack(this);
  // Enabling again therefore starts from the default states and parameter values. Values set while
  // the animator is disabled do survive, because that call rebuilds the data and OnEnable then
  // finds it ready.
  builtFor_ = nullptr;
  pending_.clear();
}

// One message per key until SetController clears the list; calls that fail every frame would
// otherwise flood the log.
void Animator::WarnOnce(int key, const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Debug::LogWarning("Animator on '" + name() + "': " + message);
}

bool Animator::Ready() {
  AnimatorController* c = controller_.Get();
  // The usual path, taken on nearly every call: nothing is rebuilt while the controller is the one
  // the data was built for.
  if (c && c == builtFor_) return true;
  builtFor_ = nullptr;
  if (!c) return false;
  // Validation reports a bad controller by throwing. The error stops here as a warning, and since
  // builtFor_ stays null, each later call tries again and returns false.
  if (!c->isValidated()) {
    try {
      c->Validate();
    } catch (const ContentError& e) {
      WarnOnce(kWarnBadController, "controller '" + c->name() + "' cannot play: " + e.what());
      return false;
    }
  }
  values_.assign(c->parameters.size(), Value{});
  for (size_t i = 0; i < c->parameters.size(); ++i) {
    const auto& p = c->parameters[i];
    // Only a Bool takes its default flag; a trigger starts unset whatever the controller says.
    values_[i] = Value{p.defaultFloat, p.defaultInt, p.defaultBool && p.type == Type::Bool};
  }
  layers_.assign(c->layers.size(), LayerRun{});
  for (size_t i = 0; i < c->layers.size(); ++i) {
    layers_[i].state = c->layers[i].defaultStateIndex;
    // The base layer has full weight whatever its defaultWeight, and SetLayerWeight leaves it
    // alone.
    layers_[i].weight = i == 0 ? 1.0f : c->layers[i].defaultWeight;
  }
  pending_.clear();
  // Sized now, so that the frames that fire events allocate nothing.
  size_t events = 0;
  for (const auto& layer : c->layers)
    for (const auto& state : layer.states) events += state.clip.events.size();
  pending_.reserve(2 * events);
  receivers_.reserve(gameObject()->components().size());
  builtFor_ = c;
  return true;
}

// ---- parameters ----

Animator::Value* Animator::Param(int id, Type type, const char* operation, bool orTrigger) {
  // The getters come through here too, so merely reading a parameter can build the play data.
  if (!Ready()) {
    WarnOnce(kWarnNoController, std::string(operation) + ": the animator has no controller to play");
    return nullptr;
  }
  const AnimatorController& c = *builtFor_;
  const int index = c.FindParameter(id);
  if (index < 0) {
    WarnOnce(id, std::string(operation) + ": no parameter with hash " + std::to_string(id));
    return nullptr;
  }
  const auto& p = c.parameters[size_t(index)];
  // Only GetBool passes orTrigger, which lets game code read a trigger as a bool while SetBool
  // still refuses to write one.
  if (p.type != type && !(orTrigger && p.type == Type::Trigger)) {
    WarnOnce(id, std::string(operation) + ": parameter '" + p.name + "' is a " +
                     EnumNames<Type>::Get()[size_t(p.type)] + ", not a " + EnumNames<Type>::Get()[size_t(type)]);
    return nullptr;
  }
  // Points into values_, so it holds only until the next rebuild; callers use it at once and do
  // not keep it.
  return &values_[size_t(index)];
}

void Animator::SetFloat(int id, float value) {
  if (Value* p = Param(id, Type::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(int id) const {
  const Value* p = Param(id, Type::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  if (Value* p = Param(id, Type::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
  const Value* p = Param(id, Type::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
  if (Value* p = Param(id, Type::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
  const Value* p = Param(id, Type::Bool, "GetBool", true);
  return p ? p->b : false;
}
void Animator::SetTrigger(int id) {
  if (Value* p = Param(id, Type::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
  if (Value* p = Param(id, Type::Trigger, "ResetTrigger")) p->b = false;
}

// ---- layers and states ----

Animator::LayerRun* Animator::Layer(int layer, const char* operation) {
  if (!Ready()) {
    WarnOnce(kWarnNoController, std::string(operation) + ": the animator has no controller to play");
    return nullptr;
  }
  if (layer < 0 || size_t(layer) >= layers_.size()) {
    WarnOnce(kWarnLayer, std::string(operation) + ": layer " + std::to_string(layer) + " is out of range (" +
                             std::to_string(layers_.size()) + " layers)");
    return nullptr;
  }
  return &layers_[size_t(layer)];
}

int Animator::layerCount() const { return Ready() ? int(layers_.size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!Ready()) return -1;
  for (size_t i = 0; i < builtFor_->layers.size(); ++i)
    if (builtFor_->layers[i].name == layerName) return int(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  const LayerRun* run = Layer(layer, "GetLayerWeight");
  return run ? run->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  LayerRun* run = Layer(layer, "SetLayerWeight");
  if (run && layer > 0) run->weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  if (!Ready()) {
    WarnOnce(kWarnNoController, "Play: the animator has no controller to play");
    return;
  }
  const auto& layers = builtFor_->layers;
  // A negative layer searches them all, a given one just itself: layer 2 gives the range 2 to 3.
  // The loop's second bound keeps a layer past the end from being indexed, so it ends in the
  // warning below.
  const size_t first = layer < 0 ? 0 : size_t(layer), last = layer < 0 ? layers.size() : first + 1;
  for (size_t li = first; li < last && li < layers.size(); ++li) {
    const auto& states = layers[li].states;
    for (size_t si = 0; si < states.size(); ++si) {
      if (states[si].nameHash != stateNameHash) continue;
      LayerRun& run = layers_[li];
      run.state = int(si);
      // Whole loops count: 1.25 starts a quarter into the second pass. A negative start is raised
      // to 0.
      run.time = std::max(0.0f, normalizedTime);
      // Drops a transition in progress, which would otherwise finish later and replace the state
      // just played.
      run.next = -1;
      return;
    }
  }
  WarnOnce(stateNameHash, "Play: no state with hash " + std::to_string(stateNameHash) +
                              (layer < 0 ? std::string(" in any layer") : " in layer " + std::to_string(layer)));
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  AnimatorStateInfo info;
  // Outside a transition the next state is -1, so asking for it yields a default info.
  if (state < 0) return info;
  const AnimatorState& s = builtFor_->layers[size_t(layer)].states[size_t(state)];
  info.nameHash = s.nameHash;
  // Not wrapped to 0..1: 2.25 means a quarter into the third pass, and a clip that does not loop
  // also counts on past 1.
  info.normalizedTime = float(time);
  info.length = s.clip.length;
  info.speed = s.speed;
  info.speedMultiplier = s.speedParameterIndex >= 0 ? values_[size_t(s.speedParameterIndex)].f : 1.0f;
  info.loop = s.clip.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const LayerRun* run = Layer(layer, "GetCurrentAnimatorStateInfo");
  return run ? Info(layer, run->state, run->time) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const LayerRun* run = Layer(layer, "GetNextAnimatorStateInfo");
  return run ? Info(layer, run->next, run->nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const LayerRun* run = Layer(layer, "IsInTransition");
  return run && run->next >= 0;
}

// ---- the frame step ----

float Animator::Rate(const AnimatorState& state) const {
  // The result is clip lengths per second: speed 1.5 with a multiplier of 2 on a 0.5 s clip gives
  // 6. A negative product becomes 0, so a state holds still and never runs backwards.
  const float multiplier = state.speedParameterIndex >= 0 ? values_[size_t(state.speedParameterIndex)].f : 1.0f;
  return std::max(0.0f, state.speed * multiplier) / state.clip.length;
}

void Animator::Advance(float deltaTime) {
  if (!Ready()) return;
  // A culled animator freezes altogether: no time passes, no transition starts and no event fires
  // until it is visible again.
  if (cullingMode == AnimatorCullingMode::CullCompletely && !visible_) return;
  const float dt = std::max(0.0f, deltaTime * speed);
  // Layers step in order and Begin resets triggers at once, so a trigger used by a lower layer is
  // already unset when a higher layer tests it.
  for (size_t i = 0; i < layers_.size(); ++i) StepLayer(int(i), dt);
  DispatchEvents();
}

void Animator::StepLayer(int layer, float dt) {
  LayerRun& run = layers_[size_t(layer)];
  if (run.state < 0) return;
  const auto& states = builtFor_->layers[size_t(layer)].states;
  // A layer above the base with zero weight still advances and changes state, but silently.
  const bool eventsOn = layer == 0 || run.weight > 0.0f;

  double windowStart = run.time;
  run.time += double(Rate(states[size_t(run.state)])) * dt;
  // The outgoing state keeps playing and firing its events while it blends out.
  if (eventsOn) CollectEvents(layer, run.state, windowStart, run.time);

  if (run.next >= 0) {
    const double nextStart = run.nextTime;
    run.nextTime += double(Rate(states[size_t(run.next)])) * dt;
    if (eventsOn) CollectEvents(layer, run.next, nextStart, run.nextTime);
    run.blendElapsed += dt;
    // A running blend cannot be interrupted by another transition, only by Play.
    if (run.blendElapsed < run.blendDuration) return;
    run.state = run.next;
    run.time = run.nextTime;
    run.next = -1;
    // From here the exit time test concerns the state just entered, so the window must start where
    // that state stood before this step, not where the old one did.
    windowStart = nextStart;
  }

  if (const AnimatorStateTransition* t = PickTransition(layer, windowStart)) Begin(run, *t);
}

const AnimatorStateTransition* Animator::PickTransition(int layer, double windowStart) const {
  const LayerRun& run = layers_[size_t(layer)];
  const AnimatorControllerLayer& def = builtFor_->layers[size_t(layer)];
  const AnimatorState& current = def.states[size_t(run.state)];
  // Transitions from any state (negative fromIndex) win over the current state's own; within each
  // group the first listed wins.
  for (const auto& t : def.transitions)
    if (t.fromIndex < 0 && (t.toIndex != run.state || t.canTransitionToSelf) &&
        Holds(t, current, windowStart, run.time))
      return &t;
  for (const auto& t : def.transitions)
    if (t.fromIndex == run.state && Holds(t, current, windowStart, run.time)) return &t;
  return nullptr;
}

// [a, b) is the normalised time the source state covered in this step.
bool Animator::Holds(const AnimatorStateTransition& t, const AnimatorState& from, double a, double b) const {
  // All conditions must hold, so an empty list passes and leaves the decision to the exit time.
  for (const auto& c : t.conditions) {
    const Value& v = values_[size_t(c.parameterIndex)];
    const bool isInt = builtFor_->parameters[size_t(c.parameterIndex)].type == Type::Int;
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v.b; break;
      case Mode::IfNot: ok = !v.b; break;
      case Mode::Greater: ok = isInt ? float(v.i) > c.threshold : v.f > c.threshold; break;
      case Mode::Less: ok = isInt ? float(v.i) < c.threshold : v.f < c.threshold; break;
      case Mode::Equals: ok = v.i == int(std::lround(c.threshold)); break;
      case Mode::NotEqual: ok = v.i != int(std::lround(c.threshold)); break;
    }
    if (!ok) return false;
  }
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  // Stays true once the exit time is passed, so a condition met later can still let the transition
  // go.
  if (!from.clip.loop) return b >= e;
  // On a looping clip an exit time of 1 or more is crossed once, while a smaller one comes round
  // each loop. With e = 0.75, the step from 1.6 to 1.8 gives ceil(0.85) = 1 < 1.05 and passes;
  // from 1.8 to 2.0, ceil(1.05) = 2 is not below 1.25, so it fails.
  if (e >= 1.0) return a <= e && e < b;
  // Some loop n >= 0 with a <= n + e < b.
  return std::ceil(a - e) < b - e;
}

void Animator::Begin(LayerRun& run, const AnimatorStateTransition& t) {
  // Triggers are used up by the transition that tested them, otherwise they would start it again
  // later.
  for (const auto& c : t.conditions)
    if (builtFor_->parameters[size_t(c.parameterIndex)].type == Type::Trigger) values_[size_t(c.parameterIndex)].b = false;
  if (t.duration <= 0.0f) {
    run.state = t.toIndex;
    run.time = 0.0;
    run.next = -1;
    return;
  }
  // The current state stays in place until StepLayer sees the blend complete; the next state's
  // time first moves in the following step.
  run.next = t.toIndex;
  run.nextTime = 0.0;
  run.blendElapsed = 0.0f;
  run.blendDuration = t.duration;
}

// Events whose time lies in [a, b): once per loop for looping clips, within the first pass otherwise.
void Animator::CollectEvents(int layer, int state, double a, double b) {
  if (!(b > a)) return;
  const AnimatorState& def = builtFor_->layers[size_t(layer)].states[size_t(state)];
  const AnimationClip& clip = def.clip;
  if (clip.events.empty()) return;
  const double lastLoop = clip.loop ? std::floor(b) : 0.0;
  // Starting one loop early catches an event at the very end of a clip: with at = 1 and a step
  // from 1.0 to 1.2, it belongs to loop 0 though floor(a) is 1. When a step spans more loops than
  // the limit, the earliest are dropped.
  const double firstLoop = clip.loop ? std::max(std::floor(a) - 1.0, lastLoop - kMaxLoopsPerStep) : 0.0;
  for (double k = std::max(0.0, firstLoop); k <= lastLoop; k += 1.0)
    for (const auto& e : clip.events) {
      const double at = k + e.at;
      if (a <= at && at < b) pending_.push_back({&e, &def, layer});
    }
}

void Animator::DispatchEvents() {
  if (pending_.empty()) return;
  const Ref<Animator> self(this);
  // Delivered from a copy: a receiver may play, re-enable or re-target this animator.
  std::vector<PendingEvent> batch;
  batch.swap(pending_);
  for (const PendingEvent& p : batch) {
    // Tested before each event, since the receiver of the previous one may have destroyed or
    // disabled this animator; the rest of the batch is then dropped.
    if (!self || !isActiveAndEnabled()) break;
    AnimationEventArgs args;
    args.stringParameter = p.event->stringParameter;
    args.floatParameter = p.event->floatParameter;
    args.intParameter = p.event->intParameter;
    args.animator = this;
    args.layerIndex = p.layer;
    args.stateNameHash = p.state->nameHash;
    args.normalizedTime = p.event->at;
    // Gathered anew for each event, because a receiver may add or remove components.
    receivers_.clear();
    gameObject()->GetComponents<IAnimationEventReceiver>(receivers_);
    bool handled = false;
    for (IAnimationEventReceiver* r : receivers_) {
      auto* c = dynamic_cast<Component*>(r);
      try {
        // The call stands left of the || so that every receiver is asked even after one has
        // handled the event.
        handled = r->OnAnimationEvent(p.event->functionName, args) || handled;
      } catch (const std::exception& e) {
        // A receiver that threw counts as having handled the event, so the failure is not also
        // logged as a missing receiver.
        handled = true;
        World::ReportException(c, "OnAnimationEvent", e.what());
      } catch (...) {
        handled = true;
        World::ReportException(c, "OnAnimationEvent", "unknown error");
      }
    }
    if (!handled)
      Debug::LogError("Animator on '" + name() + "': animation event '" + p.event->functionName + "' of state '" +
                      p.state->name + "' has no receiver");
  }
  batch.clear();
  if (pending_.empty()) pending_.swap(batch);  // keep the buffer for the next frame
}

}  // namespace engine
