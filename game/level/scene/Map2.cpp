/*
 * Binds the second scripted day's timeline events and interface calls to one controller held in
 * Inst. The static calls return early while that handle is empty. A trunk tap only marks the trunk
 * and offers the button; the arrest jumps the timeline to its own frame, and the win comes from a
 * separate event.
 */
#include "game/level/scene/Map2.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/ui/MapUi2.h"
#include "game/progression/GameResult.h"

namespace game {

engine::Handle<Map2> Map2::Inst;

void Map2::Describe(engine::TypeBuilder<Map2>& t) {
  // Event names need not match methods: "ShowGameResult" runs StartShowGameResult, which starts
  // the routine.
  t.Field("offenderAnimator", &Map2::offenderAnimator)
      .Field("money", &Map2::money)
      .Field("offenderShoukao", &Map2::offenderShoukao)
      .Method("CloseOffenderAnimator", &Map2::CloseOffenderAnimator)
      .Method("CameraMove", &Map2::StartCameraMove)
      .Method("ShowGameResult", &Map2::StartShowGameResult);
}

void Map2::Start() {
  Inst = this;
  TimelineMap::Start();
}

void Map2::OpenDayScreen() { MapUi2::Create(); }

void Map2::SliderFrame(float per) {
  if (Map2* m = Inst.Get()) m->Scrub(per);
}

// The trunk hint works as on the first scripted day, but this day's interface leaves it alone.
void Map2::ShowTrunkEffect() {
  if (Map2* m = Inst.Get()) m->ShowTrunkHint();
}

void Map2::CloseTrunkEffect() {
  if (Map2* m = Inst.Get()) m->CloseTrunkHint();
}

void Map2::SetTrunkIsClick() {
  Map2* m = Inst.Get();
  if (!m) return;
  m->TrunkIsClick = true;
  MapUi2::ShowTakeItButton();
}

void Map2::HideMoney() {
  Map2* m = Inst.Get();
  if (!m) return;
  if (engine::GameObject* cash = m->money.Get()) cash->SetActive(false);
}

void Map2::SetShoukao() {
  Map2* m = Inst.Get();
  if (!m) return;
  m->SetFrame(ArrestFrame, false);
}

// The animator is switched off before the cuffs object is shown; either handle may be empty
// without stopping the other step.
void Map2::CloseOffenderAnimator() {
  if (engine::Animator* a = offenderAnimator.Get()) a->SetEnabled(false);
  if (engine::GameObject* cuffs = offenderShoukao.Get()) cuffs->SetActive(true);
}

engine::Routine Map2::ShowGameResult() {
  co_await engine::Wait(3.0f);
  GameResult::Create(true);
}

}  // namespace game
