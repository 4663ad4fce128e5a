/*
 * Runs delayed callbacks and the delayed result screen as routines on the one component held in
 * Inst. Until that component's Awake has set Inst, or once it is gone, requests are dropped and
 * their callbacks never run.
 */
#include "game/core/DelayDoSomeThing.h"

#include "engine/core/Statics.h"
#include "game/progression/GameResult.h"

namespace game {

engine::Handle<DelayDoSomeThing> DelayDoSomeThing::Inst;
ENGINE_STATIC(DelayDoSomeThing::Inst);

engine::RoutineHandle DelayDoSomeThing::DoThing(float time, ED_Void callback, engine::Handle<engine::Object> requester) {
  DelayDoSomeThing* runner = Inst.Get();
  if (!runner) return {};
  // Noted now, since after the wait a destroyed requester looks the same as one that was never
  // given.
  const bool hasRequester = static_cast<bool>(requester);
  return runner->StartRoutine(DelayDoThing(time, std::move(callback), requester, hasRequester));
}

void DelayDoSomeThing::StopDoThing(engine::RoutineHandle ie) {
  if (DelayDoSomeThing* runner = Inst.Get()) runner->StopRoutine(ie);
}

void DelayDoSomeThing::ShowGameResult(bool IsWin, float time, ED_Void callback) {
  if (DelayDoSomeThing* runner = Inst.Get()) runner->StartRoutine(DoShowGameResult(IsWin, time, std::move(callback)));
}

// Arguments are taken by value because the routine still needs them after the caller has returned.
engine::Routine DelayDoSomeThing::DelayDoThing(float time, ED_Void callback, engine::Handle<engine::Object> requester,
                                               bool hasRequester) {
  co_await engine::Wait(time);
  if (hasRequester && !requester) co_return;
  if (callback) callback.Invoke();
}

engine::Routine DelayDoSomeThing::DoShowGameResult(bool IsWin, float time, ED_Void callback) {
  co_await engine::Wait(time);
  GameResult::Create(IsWin);
  if (callback) callback.Invoke();
}

}  // namespace game
