/*
 * Forwards the slider to Map2 and decides when the take button shows. ShowTakeItButton sets
 * TakeItShow, after which AwayFromTheCard switches the button by slider position until TakeIt sets
 * IsTakeIt.
 */
#include "game/level/ui/MapUi2.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Map2.h"

namespace game {

void MapUi2::Describe(engine::TypeBuilder<MapUi2>& t) {
  t.Field("TakeItShow", &MapUi2::TakeItShow)
      .Field("IsClick", &MapUi2::IsClick)
      .Field("IsArrest", &MapUi2::IsArrest)
      .Field("IsTakeIt", &MapUi2::IsTakeIt)
      .Method("Relese", &MapUi2::Relese);
}

void MapUi2::ShowTakeItButton() {
  MapUi2* ui = Inst.Get();
  if (!ui) return;
  Show(ui->vqtake(), true);
  ui->TakeItShow = true;
}

void MapUi2::Start() {
  TimelineDayUI::Start();
  if (Button* b = vqtake_Button()) Listen(b->onClick, &MapUi2::TakeIt);
  if (Button* b = vqarrest_Button()) Listen(b->onClick, &MapUi2::Arrest);
}

bool MapUi2::DayIsOn() const { return static_cast<bool>(Map2::Inst); }

void MapUi2::ScrubDay(float value) { Map2::SliderFrame(value); }

void MapUi2::AwayFromTheCard(float value) {
  // Below the band the button is hidden whatever the flags say; inside it, a taken or unfound
  // prize leaves the button as it was.
  if (value < TrunkBandMin)
    Show(vqtake(), false);
  else if (TakeItShow && !IsTakeIt)
    Show(vqtake(), true);
}

void MapUi2::Arrest() {
  Map2::SetShoukao();
  Show(vqarrest(), false);
  Show(vqrelese(), false);
  Show(vqbg(), false);
  HideSilder();
  // From here DecisionsOffered returns false, even with IsClick still set.
  IsArrest = true;
}

void MapUi2::TakeIt() {
  Map2::HideMoney();
  IsTakeIt = true;
  Show(vqtake(), false);
}

}  // namespace game
