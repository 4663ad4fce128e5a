#pragma once
// The state machines an animator runs, read from JSON: parameters, and layers of states with
// clips and transitions on conditions.
//
// {"parameters": [{"name": "type", "type": "int", "default": 0}, {"name": "hit", "type": "trigger"}],
//  "layers": [{"name": "Base", "defaultState": "idle",
//    "states": [{"name": "idle", "clip": "Anim/Idle", "speed": 1}, {"name": "walk", "clip": {...}}],
//    "anyStateTransitions": [{"to": "walk", "conditions": [{"param": "type", "mode": "equals", "value": 1}]}],
//    "transitions": [{"from": "walk", "to": "idle", "hasExitTime": true, "exitTime": 1}]}]}
// A controller with one layer may put "defaultState", "states" and the transitions at the top.
// Condition modes: "equals", "notEquals", "greater", "less" (int and float), "if", "ifNot"
// (bool; a trigger takes "if" or no mode at all).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Int;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { Equals, NotEquals, Greater, Less, If, IfNot };

struct TransitionCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct StateTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;   // normalized time of the source state
  float duration = 0;   // kept for the data; transitions switch at once
  float offset = 0;     // normalized time the target state starts at
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: an empty state that only waits
  float speed = 1;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<StateTransition> anyState;
  std::vector<StateTransition> transitions;
  int FindState(const std::string& stateName) const;
};

class AnimatorController {
 public:
  // Loaded once per process. Throws std::runtime_error naming the file and what is wrong
  // (unknown state or parameter in a transition, missing default state, bad clip).
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& source);
  static void ClearCache();

  const std::string& source() const { return source_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  int FindParameter(const std::string& name) const;

 private:
  std::string source_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
