/*
 * Reads an animator controller from JSON into parameters, layers, states and transitions, and
 * shares loaded files through a cache. Names are turned into indices while reading, so the order
 * matters: parameters first, then a layer's states, then its transitions, which refer to both. A
 * name that does not resolve or a mode that does not fit throws, so the animator can use the
 * stored indices without checking them again.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/AssetPath.h"
#include "engine/resources/AssetCache.h"

namespace engine {

namespace {
// Built at first use, which spares it any dependence on the order of static initialization, and
// shared by Load and ClearCache.
AssetCache<const AnimatorController>& Cache() {
  static AssetCache<const AnimatorController> cache("animator controller");
  return cache;
}

ParameterType ParameterTypeFromName(const std::string& s) {
  if (s == "int") return ParameterType::Int;
  if (s == "float") return ParameterType::Float;
  if (s == "bool") return ParameterType::Bool;
  if (s == "trigger") return ParameterType::Trigger;
  throw std::runtime_error("parameter type \"" + s + "\" is not int, float, bool or trigger");
}

ConditionMode ModeFromName(const std::string& s) {
  if (s == "equals") return ConditionMode::Equals;
  if (s == "notEquals") return ConditionMode::NotEquals;
  if (s == "greater") return ConditionMode::Greater;
  if (s == "less") return ConditionMode::Less;
  if (s == "if") return ConditionMode::If;
  if (s == "ifNot") return ConditionMode::IfNot;
  throw std::runtime_error("condition mode \"" + s + "\" is not equals, notEquals, greater, less, if or ifNot");
}

// A clip is given in one of three ways: null for a state without one, a string for a file looked
// up near the controller's own, or anything else as the clip's JSON written in place. Only errors
// of the last kind get the layer and state put in front.
std::shared_ptr<const AnimationClip> ClipOf(const nlohmann::json& j, const std::string& where, const std::string& source,
                                            const std::string& stateName) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) return AnimationClip::Load(AssetPath::Near(j.get<std::string>(), source));
  try {
    // An inline clip without a name is known by its state's.
    return AnimationClip::FromJson(j, stateName);
  } catch (const std::exception& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
}
}  // namespace

int AnimatorLayer::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// The index found here is what conditions store and what the animator uses for its own values, so
// the order of the parameters must not change once they are read.
int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const std::string& source) {
  auto c = std::make_shared<AnimatorController>();
  c->source_ = source;
  // Each parameter is checked against those before it, and conditions further down look their
  // names up in the finished list.
  for (const auto& p : j.value("parameters", nlohmann::json::array())) {
    AnimatorParameter param;
    param.name = p.at("name").get<std::string>();
    param.type = ParameterTypeFromName(p.value("type", std::string("int")));
    if (c->FindParameter(param.name) >= 0) throw std::runtime_error("parameter \"" + param.name + "\" is declared twice");
    // A default given for a trigger is passed over: triggers start down.
    if (p.contains("default")) {
      const auto& d = p["default"];
      if (param.type == ParameterType::Int) param.defaultInt = d.get<int>();
      if (param.type == ParameterType::Float) param.defaultFloat = d.get<float>();
      if (param.type == ParameterType::Bool) param.defaultBool = d.get<bool>();
    }
    c->parameters_.push_back(param);
  }

  // Without "layers" the whole document is read as the only layer, so a simple controller can keep
  // its "states" and "transitions" at the top level.
  nlohmann::json layers = j.contains("layers") ? j["layers"] : nlohmann::json::array({j});
  for (const auto& lj : layers) {
    AnimatorLayer layer;
    layer.name = lj.value("name", std::string("Base Layer"));
    layer.weight = lj.value("weight", 1.0f);
    const std::string where = "layer \"" + layer.name + "\"";
    for (const auto& sj : lj.at("states")) {
      AnimatorState s;
      s.name = sj.at("name").get<std::string>();
      // FindState returns the first match, so a second state of the same name could not be
      // reached.
      if (layer.FindState(s.name) >= 0) throw std::runtime_error(where + ": state \"" + s.name + "\" is declared twice");
      s.clip = ClipOf(sj.value("clip", nlohmann::json()), where + ", state \"" + s.name + "\"", source, s.name);
      s.speed = sj.value("speed", 1.0f);
      layer.states.push_back(std::move(s));
    }
    // Must come before the default state is worked out, which reads states[0].
    if (layer.states.empty()) throw std::runtime_error(where + " has no states");
    const std::string def = lj.value("defaultState", layer.states[0].name);
    layer.defaultState = layer.FindState(def);
    if (layer.defaultState < 0) throw std::runtime_error(where + ": default state \"" + def + "\" does not exist");

    // Runs once the layer's states are complete, so a transition may name a state listed after the
    // one it leaves.
    auto readTransition = [&](const nlohmann::json& tj, bool any) {
      StateTransition t;
      auto stateIndex = [&](const std::string& key) {
        const std::string name = tj.at(key).get<std::string>();
        const int i = layer.FindState(name);
        if (i < 0) throw std::runtime_error(where + ": transition names the unknown state \"" + name + "\"");
        return i;
      };
      // -1 marks a transition from any state; the animator finds those by their own list,
      // anyState.
      t.from = any ? -1 : stateIndex("from");
      t.to = stateIndex("to");
      t.hasExitTime = tj.value("hasExitTime", false);
      // Counted in passes of the clip: the default of 1 is the end of the first.
      t.exitTime = tj.value("exitTime", 1.0f);
      t.duration = tj.value("duration", 0.0f);
      t.offset = tj.value("offset", 0.0f);
      t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
      for (const auto& cj : tj.value("conditions", nlohmann::json::array())) {
        TransitionCondition cond;
        const std::string pname = cj.at("param").get<std::string>();
        cond.parameter = c->FindParameter(pname);
        if (cond.parameter < 0) throw std::runtime_error(where + ": condition on the unknown parameter \"" + pname + "\"");
        const ParameterType type = c->parameters_[static_cast<size_t>(cond.parameter)].type;
        const bool numeric = type == ParameterType::Int || type == ParameterType::Float;
        // The default mode follows the type: equals for numbers, if for bools and triggers. A
        // float without a mode therefore gets equals and is refused below, so floats have to name
        // greater or less.
        cond.mode = ModeFromName(cj.value("mode", std::string(numeric ? "equals" : "if")));
        const bool numericMode = cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot;
        // Numbers take the four comparing modes and bools take if and ifNot. A trigger takes if
        // alone, since it is spent by being found up.
        if (numeric != numericMode || (type == ParameterType::Trigger && cond.mode != ConditionMode::If))
          throw std::runtime_error(where + ": mode does not fit the parameter \"" + pname + "\"");
        if (type == ParameterType::Float && (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEquals))
          throw std::runtime_error(where + ": float parameter \"" + pname + "\" takes greater or less only");
        cond.threshold = cj.value("value", 0.0f);
        t.conditions.push_back(cond);
      }
      // With neither, ConditionsHold would be true at every step and the state would be left as
      // soon as it was entered.
      if (t.conditions.empty() && !t.hasExitTime)
        throw std::runtime_error(where + ": a transition without conditions needs an exit time");
      return t;
    };
    for (const auto& tj : lj.value("anyStateTransitions", nlohmann::json::array()))
      layer.anyState.push_back(readTransition(tj, true));
    for (const auto& tj : lj.value("transitions", nlohmann::json::array()))
      layer.transitions.push_back(readTransition(tj, false));
    c->layers_.push_back(std::move(layer));
  }
  return c;
}

// The path is also passed on as the source, which is what clip files named in the controller are
// looked up against.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  return Cache().Get(path, [](const std::string& p) { return FromJson(AssetPath::ReadJson(p), p); });
}

// Animators hold their controller by shared_ptr, so those in use live on after this.
void AnimatorController::ClearCache() { Cache().Clear(); }

}  // namespace engine
