// A person whose integer "type" picks its state, with a clip event reaching a component.
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

// Receives the clip event. Describe registers the method under the same string that the shoot
// clip's event names as its function, and the event's arg of 1 arrives as shots.
class Officer : public Component {
  ENGINE_COMPONENT(Officer, void)
  static void Describe(TypeBuilder<Officer>& t) { t.Method("ShootFinish", &Officer::ShootFinish); }
  void ShootFinish(int shots) { std::printf("  event ShootFinish(%d) at frame %lld\n", shots, static_cast<long long>(Time::frameCount())); }
};

int main() {
  Engine engine;
  GameObject* officer = GameObject::Create("Officer");
  officer->AddComponent<Officer>();
  auto* animator = officer->AddComponent<Animator>();
  animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "type", "type": "int"}],
    "defaultState": "idle",
    "states": [
      {"name": "idle"},
      {"name": "walk", "clip": {"length": 1, "loop": true, "curves": [
        {"type": "Transform", "property": "localPosition.z", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1.5}]}]}},
      {"name": "shoot", "clip": {"length": 0.8, "events": [{"time": 0.5, "function": "ShootFinish", "arg": 1}]}}
    ],
    "anyStateTransitions": [
      {"to": "idle", "conditions": [{"param": "type", "value": 0}]},
      {"to": "walk", "conditions": [{"param": "type", "value": 1}]},
      {"to": "shoot", "conditions": [{"param": "type", "value": 3}]}
    ]})"),
                                                       "officer"));
  // Each pass changes the parameter first and then runs the engine, since the transitions are
  // tested against it as time advances. With type 3 the shoot event at 0.5 falls inside the 0.75 s
  // run, so its line is printed before that pass's state line.
  for (int type : {1, 3, 0}) {
    animator->SetInteger("type", type);
    engine.RunSeconds(0.75f);
    const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    std::printf("type %d -> state %s, normalized time %.2f, z %.2f\n", type, info.name.c_str(), info.normalizedTime,
                officer->transform()->localPosition().z);
  }
  // The loop leaves type at 0, which is the condition for idle; 1 makes the parameter agree with
  // the state played next.
  animator->SetInteger("type", 1);
  animator->Play("walk", 0, 0.5f);
  // No engine step runs between Play and this print.
  std::printf("played walk from 0.5: z %.2f\n", officer->transform()->localPosition().z);
  return 0;
}
