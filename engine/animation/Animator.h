#pragma once
// Runs an animator controller on its object: parameters, one current state per layer, clips
// sampled onto the object and its descendants, clip events sent to the object's components.
//
// Each frame, after Update: per layer, the first transition whose conditions hold fires (any-state
// transitions first, then the current state's, in file order; triggers it uses are consumed);
// transitions switch at once, their duration is not blended. Then the state's time advances,
// the clip is sampled and its events are sent.
//
// Event rule: playback from time a to b sends the events in (a, b], each once, in time order,
// however long the frame and however many loops it spans; a state entered at its very start also
// sends the events at time 0. Play from a later normalized time skips the events before it and
// the one exactly at it.
//
// Disabling the animator (or deactivating its object) resets it: parameters to their defaults and
// every layer to its default state at time 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // counts loops: 2.5 is halfway through the third pass
  float length = 0;          // seconds of the state's clip
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  ENGINE_COMPONENT(Animator, void)
  static void Describe(TypeBuilder<Animator>& t);

  // Play's default: start the state from its beginning, or leave it running when it already is.
  static constexpr float kKeepTime = -1e30f;

  float speed = 1;
  bool useUnscaledTime = false;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<const AnimatorController> c);
  std::string controllerPath() const { return controllerPath_; }
  // Loads by path; a missing or bad file leaves no controller and is reported as a field fault
  // (engine/core/FieldFaults.h): named with file, node and field when a template sets it.
  void SetControllerPath(const std::string& path);

  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // Jumps to a state by name on `layer` (-1: the first layer that has it) at a normalized time,
  // and shows that pose at once. An unknown state is logged and changes nothing.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  // Blends are not made: the same as Play.
  void CrossFade(const std::string& state, float duration, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, const std::string& state) const;
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  int layerCount() const;

  // Parameters to their defaults and every layer to its default state at its start.
  void Rebind();
  // One animator step of `seconds` (the animation service calls it each frame).
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = 0;
    double time = 0;        // seconds since the state was entered, counting loops
    bool fromStart = true;  // entered at time 0 and not advanced yet: events at 0 are due
    int generation = 0;     // bumped on every state change, so events stop when a handler jumps
    // When no transition could fire, and none waits for an exit time: the parameters' version
    // and the state's generation then. Until either moves on, none can fire.
    uint64_t quietParameters = 0;
    int quietGeneration = -1;
  };

  // Event-method forms for clips, signals and the automation driver.
  void PlayByName(std::string state) { Play(state); }
  void TriggerByName(std::string name) { SetTrigger(name); }

  Param* FindParam(const std::string& name, ParameterType type, const char* verb);
  const Param* FindParam(const std::string& name, ParameterType type, const char* verb) const;
  bool ConditionsHold(const StateTransition& t, const LayerState& ls, int layer) const;
  void TryTransitions(int layer);
  void Enter(int layer, int state, float normalizedTime);
  void SampleLayer(int layer);
  float StateLength(int layer, int state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string controllerPath_;
  std::vector<Param> params_;
  uint64_t parametersVersion_ = 1;  // moves on with every parameter written
  std::vector<LayerState> layers_;
  std::vector<AnimationClip::Targets> targets_;  // per layer: what its clip's curves found here
  std::vector<std::string> silentEvents_;  // events already reported as having no receiver
};

}  // namespace engine
