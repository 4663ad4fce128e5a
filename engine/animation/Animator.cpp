/*
 * Plays an AnimatorController on a game object. The controller is shared and read-only; what
 * changes per object lives here, in params_ and layers_, which Rebind builds in the controller's
 * order so that one index fits both sides. Advance drives each frame: for each layer it tries the
 * transitions, moves the time, samples the clip and sends the events. Event handlers can call back
 * into this object, so two counters, the parameters' version and each layer's generation, tell the
 * running code what has changed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationService.h"
#include "engine/animation/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldFaults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {
// The whole number nearest to a condition's value, halves away from zero (as lround, without the
// library call each condition of each animator makes every frame: in double the sum is exact).
int Whole(float v) {
  const double d = static_cast<double>(v);
  // Trunc cuts toward zero, so the half is added away from it: 2.4 becomes 2.9 and gives 2, -2.5
  // becomes -3.0 and gives -3.
  return static_cast<int>(std::trunc(d < 0 ? d - 0.5 : d + 0.5));
}
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Property("controller", &Animator::controllerPath, &Animator::SetControllerPath)
      .Field("speed", &Animator::speed)
      .Field("useUnscaledTime", &Animator::useUnscaledTime)
      .Method("Play", &Animator::PlayByName)
      .Method("SetTrigger", &Animator::TriggerByName);
}

void Animator::OnEnable() { AnimationService::Get().Add(this); }

// The reset needs no engine, but taking the animator off the service does, and the engine may be
// gone at shutdown.
void Animator::OnDisable() {
  Rebind();
  if (Engine::TryCurrent()) AnimationService::Get().Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  controllerPath_ = controller_ ? controller_->source() : std::string();
  Rebind();
}

void Animator::SetControllerPath(const std::string& path) {
  if (path.empty()) {
    SetController(nullptr);
    return;
  }
  try {
    SetController(AnimatorController::Load(path));
  } catch (const std::exception& e) {
    // The object still plays its part without animation; the content check lists the fault.
    FieldFaults::Report(e.what());
    SetController(nullptr);
  }
  // SetController has just replaced the path by the controller's source, or by nothing after a
  // failed load. The path asked for is put back, so the property reads as it was set.
  controllerPath_ = path;
}

// Also ends any event loop under way in Advance when it leaves no layers, as happens with a null
// controller.
void Animator::Rebind() {
  ++parametersVersion_;
  params_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  // The new layer's quietGeneration is -1, which its generation, counting up from 0, does not
  // match, so the first step does look at the transitions.
  for (const AnimatorLayer& l : controller_->layers()) layers_.push_back({l.defaultState, 0, true, 0});
  // SampleLayer indexes this list by layer, so it must be as long as layers_.
  targets_.resize(layers_.size());
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

// Parameters --------------------------------------------------------------------------------

const Animator::Param* Animator::FindParam(const std::string& name, ParameterType type, const char* verb) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0) {
    Log::Warning("animator on \"", gameObject() ? transform()->Path() : std::string("?"), "\": ", verb,
                 " of the unknown parameter \"", name, "\"");
    return nullptr;
  }
  const ParameterType actual = controller_->parameters()[static_cast<size_t>(i)].type;
  if (actual != type) {
    Log::Warning("animator on \"", transform()->Path(), "\": ", verb, " of parameter \"", name, "\" of another type");
    return nullptr;
  }
  // The controller's index fits params_ because Rebind filled it in the same order.
  return &params_[static_cast<size_t>(i)];
}

// The version moves even when the name is unknown or the value stays the same; that costs no more
// than another look at the transitions.
Animator::Param* Animator::FindParam(const std::string& name, ParameterType type, const char* verb) {
  ++parametersVersion_;  // asked for to be written
  return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, type, verb));
}

void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = FindParam(name, ParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name, ParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, ParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name, ParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, ParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name, ParameterType::Bool, "GetBool");
  return p && p->b;
}
// A trigger is a bool that stays up until a transition spends it, ResetTrigger lowers it or Rebind
// starts over, so it can wait over many frames for its transition.
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, ParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, ParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::HasParameter(const std::string& name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// States ------------------------------------------------------------------------------------

float Animator::StateLength(int layer, int state) const {
  const AnimatorState& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  return s.clip ? s.clip->length() : 0.0f;
}

bool Animator::HasState(int layer, const std::string& state) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return false;
  return controller_->layers()[static_cast<size_t>(layer)].FindState(state) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
  AnimatorStateInfo info;
  info.name = s.name;
  info.length = StateLength(layer, ls.state);
  info.loop = s.clip && s.clip->loop();
  // An empty state has nothing to wait for: it counts as played through.
  info.normalizedTime = info.length > 0 ? static_cast<float>(ls.time / info.length) : 1.0f;
  return info;
}

// Turns the normalized time into seconds: 0.5 in a clip of 2 seconds starts at 1.0, and negative
// times start at 0. A state without a clip has length 0 and so starts at 0 whatever was asked. The
// generation moves even when the same state is entered again, which is how Advance notices a
// restart.
void Animator::Enter(int layer, int state, float normalizedTime) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  ls.state = state;
  ls.time = static_cast<double>(std::max(normalizedTime, 0.0f)) * StateLength(layer, state);
  ls.fromStart = ls.time == 0;
  ++ls.generation;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("animator on \"", transform()->Path(), "\" has no controller to play \"", state, "\"");
    return;
  }
  // When no layer has the state, the layer stays negative, the index below becomes -1 and the
  // warning follows.
  if (layer < 0) {
    for (int i = 0; i < layerCount() && layer < 0; ++i)
      if (HasState(i, state)) layer = i;
  }
  const int index = layer >= 0 && layer < layerCount() ? controller_->layers()[static_cast<size_t>(layer)].FindState(state) : -1;
  if (index < 0) {
    Log::Warning("animator on \"", transform()->Path(), "\" has no state \"", state, "\"");
    return;
  }
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  // The exact comparison works because the default is passed on unchanged, also through CrossFade.
  // A state already current is then left running; an explicit 0 restarts it.
  if (normalizedTime == kKeepTime) {
    if (ls.state == index) return;
    normalizedTime = 0;
  }
  Enter(layer, index, normalizedTime);
  // Only the pose is shown here; events at time 0 wait for the next Advance, as Enter has set
  // fromStart. On a disabled animator the state is kept but not sampled.
  if (isActiveAndEnabled()) SampleLayer(layer);
}

void Animator::CrossFade(const std::string& state, float, int layer, float normalizedTime) {
  Play(state, layer, normalizedTime);
}

// The exit time and every condition must hold together. An empty list of conditions holds, so such
// a transition rests on its exit time alone.
bool Animator::ConditionsHold(const StateTransition& t, const LayerState& ls, int layer) const {
  if (t.hasExitTime) {
    const float length = StateLength(layer, ls.state);
    // The time counts on over loops, so an exit time of 0.9 on a 2 second clip is met from 1.8
    // seconds on, in later passes too. Without a length the state counts as played through once.
    const float normalized = length > 0 ? static_cast<float>(ls.time / length) : 1.0f;
    if (normalized < t.exitTime) return false;
  }
  for (const TransitionCondition& c : t.conditions) {
    const Param& p = params_[static_cast<size_t>(c.parameter)];
    const ParameterType type = controller_->parameters()[static_cast<size_t>(c.parameter)].type;
    // Greater and Less compare as floats for both number types: an int of 3 is greater than 2.5.
    const float v = type == ParameterType::Int ? static_cast<float>(p.i) : p.f;
    bool ok = false;
    switch (c.mode) {
      // The threshold is stored as a float, so it is rounded before it meets the int: 1.6 compares
      // as 2.
      case ConditionMode::Equals: ok = p.i == Whole(c.threshold); break;
      case ConditionMode::NotEquals: ok = p.i != Whole(c.threshold); break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::If: ok = p.b; break;
      case ConditionMode::IfNot: ok = !p.b; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition per call, so a chain of two states needs two steps even when both
// sets of conditions already hold.
void Animator::TryTransitions(int layer) {
  const AnimatorLayer& def = controller_->layers()[static_cast<size_t>(layer)];
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  // Nothing was written and no state was entered since the last fruitless look, so the answer
  // would be the same.
  if (ls.quietParameters == parametersVersion_ && ls.quietGeneration == ls.generation) return;
  const StateTransition* chosen = nullptr;
  bool timed = false;  // a transition looked at waits for an exit time
  for (const StateTransition& t : def.anyState)
    if (t.to != ls.state || t.canTransitionToSelf) {
      timed = timed || t.hasExitTime;
      if (ConditionsHold(t, ls, layer)) {
        chosen = &t;
        break;
      }
    }
  if (!chosen)
    for (const StateTransition& t : def.transitions)
      if (t.from == ls.state) {
        timed = timed || t.hasExitTime;
        if (ConditionsHold(t, ls, layer)) {
          chosen = &t;
          break;
        }
      }
  if (!chosen) {
    // A transition with an exit time can come due by time passing alone, which neither counter
    // shows, so the layer may not be marked quiet then.
    if (!timed) {
      ls.quietParameters = parametersVersion_;
      ls.quietGeneration = ls.generation;
    }
    return;
  }
  // A trigger is spent by the transition that used it, and only then.
  for (const TransitionCondition& c : chosen->conditions)
    if (controller_->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger) {
      // The layers share the parameters: a trigger spent here is already down for the layers that
      // follow in this step.
      params_[static_cast<size_t>(c.parameter)].b = false;
      ++parametersVersion_;
    }
  Enter(layer, chosen->to, chosen->offset);
}

void Animator::SampleLayer(int layer) {
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorLayer& def = controller_->layers()[static_cast<size_t>(layer)];
  const AnimatorState& s = def.states[static_cast<size_t>(ls.state)];
  // The weight works as a switch and is not handed to the clip. At 0 the layer is not sampled, but
  // its time, transitions and events still run.
  if (s.clip && def.weight > 0) s.clip->Sample(gameObject(), ls.time, &targets_[static_cast<size_t>(layer)]);
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // An event handler may destroy this animator or its object; the handles show that afterwards,
  // where plain pointers would dangle.
  Handle<Animator> self(this);
  Handle<GameObject> owner(gameObject());
  for (int layer = 0; layer < layerCount(); ++layer) {
    TryTransitions(layer);
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    const AnimatorState& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    // Read after the transitions, so in a state just entered the events count from its own start
    // and not from the old state's time.
    const double from = ls.time;
    ls.time += static_cast<double>(seconds) * speed * s.speed;
    const bool fromStart = ls.fromStart;
    // Cleared before any event goes out. A handler that calls Play sets it again for the new
    // state, and clearing it later would lose that state's events at time 0.
    ls.fromStart = false;
    // Sampled before the events are sent, so handlers find the object in its new pose.
    SampleLayer(layer);
    if (!s.clip) continue;
    // Taken after TryTransitions, so only a change made by a handler stops the events below.
    const int generation = ls.generation;
    const auto clip = s.clip;  // a handler may swap the controller
    for (const AnimationEvent* e : clip->EventsBetween(from, ls.time, fromStart)) {
      if (EventDispatch::Send(owner.Get(), e->function, e->arg) == 0 &&
          std::find(silentEvents_.begin(), silentEvents_.end(), e->function) == silentEvents_.end()) {
        silentEvents_.push_back(e->function);
        Log::Warning("clip \"", clip->name(), "\" event \"", e->function, "\" has no receiver on \"",
                     owner ? owner->transform()->Path() : std::string("?"), "\"");
      }
      // A handler may have destroyed us, switched us off or jumped to another state.
      if (!self || !isActiveAndEnabled() || layer >= layerCount() ||
          layers_[static_cast<size_t>(layer)].generation != generation)
        break;
    }
    // The break above ends only this layer's events. After a mere jump the other layers still
    // step; a destroyed, disabled or emptied animator ends the whole step, and self is tested
    // first because the other tests read members.
    if (!self || !isActiveAndEnabled() || !controller_) return;
  }
}

}  // namespace engine
