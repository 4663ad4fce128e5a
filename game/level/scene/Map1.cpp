/*
 * Forwards the first scripted day's events to the shared timeline code. Start publishes the
 * controller in Inst, and the static calls reach it through that handle. The trunk tap swaps the
 * slider for smoke and camera movement; the car's departure carries the callback that creates the
 * win.
 */
#include "game/level/scene/Map1.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/ui/MapUi1.h"
#include "game/progression/GameResult.h"

namespace game {

engine::Handle<Map1> Map1::Inst;

void Map1::Describe(engine::TypeBuilder<Map1>&) {}

void Map1::Start() {
  // Set before the base Start, so whatever that triggers can already find this controller.
  Inst = this;
  TimelineMap::Start();
}

void Map1::OpenDayScreen() { MapUi1::Create(); }

void Map1::SliderFrame(float per) {
  if (Map1* m = Inst.Get()) m->Scrub(per);
}

void Map1::ShowTrunkEffect() {
  if (Map1* m = Inst.Get()) m->ShowTrunkHint();
}

void Map1::CloseTrunkEffect() {
  if (Map1* m = Inst.Get()) m->CloseTrunkHint();
}

void Map1::SetTrunkIsClick() {
  Map1* m = Inst.Get();
  if (!m) return;
  MapUi1::HideSilder();
  m->TrunkIsClick = true;
  for (auto* smoke : {&m->smoke1, &m->smoke2})
    if (engine::GameObject* s = smoke->Get()) s->SetActive(true);
  m->StartCameraMove();
}

void Map1::OnCarMove() {
  DriveCarAway([] { GameResult::Create(true); });
  SetFrame(LeaveFrame);
}

}  // namespace game
