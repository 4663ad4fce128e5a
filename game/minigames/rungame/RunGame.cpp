/*
 * Sets up a chase between two cars and lets it end once. Play finds the controller through Inst,
 * puts the cars at their starts and sets both moving. From then on the outcome comes from outside,
 * through Caught or StopCar. Both go through End, so whichever comes first claims the result and
 * the other does nothing.
 */
#include "game/minigames/rungame/RunGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Car.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/rungame/AiPath.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

ENGINE_STATIC(RunGame::Inst);

void RunGame::Describe(engine::TypeBuilder<RunGame>& t) {
  t.Field("cameraPos", &RunGame::cameraPos)
      .Field("CarPos", &RunGame::CarPos)
      .Field("aiPath", &RunGame::aiPath)
      .Field("followCar", &RunGame::followCar)
      .Field("runAwayCar", &RunGame::runAwayCar)
      .Field("IsEnd", &RunGame::IsEnd);
}

// The template is made about 3 s before the chase starts, while the level brings the cars in.
void RunGame::Awake() {
  Inst = this;
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::RunGameStart);
}

void RunGame::OnDestroy() {
  // Another controller may have taken Inst over by now; only the one still held there clears it.
  if (Inst.Get() == this) Inst = nullptr;
}

void RunGame::Play(Car* car, RunCar* roleCar) {
  RunGame* g = Inst.Get();
  if (!g) return;
  if (!car || !roleCar) {
    engine::Log::Error("RunGame: the chase needs the suspect's car and the police car; ",
                       car ? "the police car has no RunCar" : "there is no suspect's car");
    return;
  }
  LevelUI::SetCarTargetVisible(false);
  g->followCar = roleCar;
  // The cars' drive-in moves must not pull them back off the road.
  engine::Tweens::Kill(car->transform());
  engine::Tweens::Kill(roleCar->transform());
  CameraManager::SetTarget(g->cameraPos.Get(), 0);

  engine::Transform* carT = car->transform();
  AiPath* path = g->aiPath.Get();
  // This uses up the path's first waypoint, so the fleeing car looks for its first target from the
  // second one on.
  if (engine::Transform* start = path ? path->GetPos() : nullptr)
    carT->SetPositionAndRotation(start->position(), start->rotation());
  else
    engine::Log::Error("RunGame: ", g->gameObject()->name(), " has no waypoint to start the fleeing car at");
  RunCar* runAway = car->gameObject()->GetComponent<RunCar>();
  if (!runAway) runAway = car->gameObject()->AddComponent<RunCar>();
  g->runAwayCar = runAway;
  // SetData has to come before StartMove: it sets the body up as kinematic, and StartMove then
  // releases it.
  runAway->SetData(path);

  if (engine::Transform* start = g->CarPos.Get())
    roleCar->transform()->SetPositionAndRotation(start->position(), start->rotation());
  CameraManager::SetRunGameTarget(roleCar->transform());

  // Both cars must stand at their starts by now: StartMove copies the position it finds, and the
  // police car derives its speed from the gap. A gap of 50 adds 50 / 5 = 10 to its NormalSpeed.
  runAway->StartMove(roleCar);
  roleCar->StartMove(runAway);
}

RunGame* RunGame::End() {
  RunGame* g = Inst.Get();
  if (!g || g->IsEnd) return nullptr;
  g->IsEnd = true;
  return g;
}

bool RunGame::IsOver() {
  RunGame* g = Inst.Get();
  return !g || g->IsEnd;
}

void RunGame::StopCar() {
  RunGame* g = End();
  if (!g) return;
  if (RunCar* c = g->followCar.Get()) c->StopMove();
  if (RunCar* c = g->runAwayCar.Get()) c->StopMove();
  DelayDoSomeThing::ShowGameResult(false, LoseResultTime, [] { Common::StopSoundEffect("Common:PoliceCarLoop"); });
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::RunGameEnd);
}

void RunGame::Caught() {
  RunGame* g = End();
  if (!g) return;
  RunCar* police = g->followCar.Get();
  RunCar* runAway = g->runAwayCar.Get();
  if (police) police->StopMove();
  if (runAway) {
    // Halting the car first keeps its children still, among them the spots for the officer and the
    // arrest camera that ReachedEffect uses.
    runAway->StopMove();
    runAway->ReachedEffect();
  }
}

}  // namespace game
