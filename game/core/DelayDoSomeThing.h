#pragma once
// The scene-wide runner of delayed calls and of the delayed result screen. Pending calls belong
// to the runner: they end, without their callbacks, when the runner's object goes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace game {

class DelayDoSomeThing : public engine::Component {
 public:
  ENGINE_COMPONENT(DelayDoSomeThing, void)
  static void Describe(engine::TypeBuilder<DelayDoSomeThing>&) {}

  static engine::Handle<DelayDoSomeThing> Inst;

  // Calls `callback` after `time` seconds of game time; an empty handle when there is no runner.
  // With a `requester`, the call is dropped once that object is destroyed, so a callback never
  // reaches into a screen or a car that is gone.
  static engine::RoutineHandle DoThing(float time, ED_Void callback,
                                       engine::Handle<engine::Object> requester = nullptr);
  static void StopDoThing(engine::RoutineHandle ie);
  // Opens the result screen after `time` seconds, then runs `callback`.
  static void ShowGameResult(bool IsWin, float time, ED_Void callback = nullptr);

 protected:
  void Awake() override { Inst = this; }

 private:
  static engine::Routine DelayDoThing(float time, ED_Void callback, engine::Handle<engine::Object> requester,
                                      bool hasRequester);
  static engine::Routine DoShowGameResult(bool IsWin, float time, ED_Void callback);
};

}  // namespace game
