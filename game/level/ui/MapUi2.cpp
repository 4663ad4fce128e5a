#include "game/level/ui/MapUi2.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Map2.h"

namespace game {

namespace {

void Show(engine::GameObject* node, bool on) {
  if (node) node->SetActive(on);
}

bool Checkable(Button* b) { return b && b->interactable(); }

}  // namespace

void MapUi2::Describe(engine::TypeBuilder<MapUi2>& t) {
  t.Field("TakeItShow", &MapUi2::TakeItShow)
      .Field("IsClick", &MapUi2::IsClick)
      .Field("IsArrest", &MapUi2::IsArrest)
      .Field("IsTakeIt", &MapUi2::IsTakeIt)
      .Method("Relese", &MapUi2::Relese);
}

void MapUi2::HideSilder() {
  if (MapUi2* ui = Inst.Get()) Show(ui->vqSlider(), false);
}

void MapUi2::ShowTakeItButton() {
  MapUi2* ui = Inst.Get();
  if (!ui) return;
  Show(ui->vqtake(), true);
  ui->TakeItShow = true;
}

void MapUi2::Start() {
  if (engine::Transform* bg = vqbgTransform(); bg && vqoutposTransform())
    bg->SetLocalPosition(vqoutposTransform()->localPosition());
  if (Slider* s = vqSlider_Slider()) Listen(s->onValueChanged, &MapUi2::OnSliderValue);
  if (Button* b = vqhead_Button()) Listen(b->onClick, &MapUi2::Head);
  if (Button* b = vqid_Button()) Listen(b->onClick, &MapUi2::IdCheck);
  if (Button* b = vqtake_Button()) Listen(b->onClick, &MapUi2::TakeIt);
  if (Button* b = vqarrest_Button()) Listen(b->onClick, &MapUi2::Arrest);
  MoveIn();
}

// The screen belongs to its day: once the map is gone it has nothing left to scrub.
void MapUi2::Update() {
  if (!Map2::Inst) Close();
}

void MapUi2::OnClose() {
  if (engine::Transform* bg = vqbgTransform()) engine::Tweens::Kill(bg);
}

void MapUi2::OnSliderValue(float value) {
  Map2::SliderFrame(value);
  const bool inPlate = value >= 0.0f && value <= PlateBandMax;
  const bool inFace = value >= FaceBandMin && value <= FaceBandMax;
  if (inPlate || inFace) {
    MoveIn();
    return;
  }
  if (value < TrunkBandMin)
    Show(vqtake(), false);
  else if (TakeItShow && !IsTakeIt)
    Show(vqtake(), true);
  MoveOut();
}

void MapUi2::MoveIn() {
  engine::Transform* bg = vqbgTransform();
  if (bg) engine::Tweens::Kill(bg);
  for (Animator* a : {vqhead2_Animator(), vqid2_Animator()})
    if (a) a->SetEnabled(false);
  if (bg) {
    engine::Tweens::LocalMoveX(bg, 0.0f, MoveTime).OnComplete(Guard([this] {
      if (!IsClick || IsArrest) return;
      Show(vqrelese(), true);
      Show(vqarrest(), true);
    }));
  }
  if (Slider* s = vqSlider_Slider()) SetCheckPictures(s->value());
  Show(vqSlider(), true);
}

// The card shows the button of the band's check and the resting picture of the other one; a
// check already made keeps its picture for the rest of the day.
void MapUi2::SetCheckPictures(float value) {
  const bool face = value >= FaceBandMin && value <= FaceBandMax;
  const bool plate = value >= 0.0f && value <= PlateBandMax;
  if (!face && !plate) return;
  if (Checkable(vqhead_Button())) {
    Show(vqhead(), face);
    Show(vqhead2(), !face);
  }
  if (Checkable(vqid_Button())) {
    Show(vqid(), plate);
    Show(vqid2(), !plate);
  }
}

void MapUi2::MoveOut() {
  engine::Transform* bg = vqbgTransform();
  if (bg) engine::Tweens::Kill(bg);
  Show(vqrelese(), false);
  Show(vqarrest(), false);
  if (bg && vqoutposTransform()) engine::Tweens::LocalMoveX(bg, vqoutposTransform()->localPosition().x, MoveTime);
}

void MapUi2::Head() {
  if (Button* b = vqhead_Button()) b->SetInteractable(false);
  Show(vqhead(), false);
  Show(vqhead2(), true);
  if (Animator* a = vqhead2_Animator()) a->SetEnabled(true);
  Show(vqrelese(), true);
  Show(vqarrest(), true);
  IsClick = true;
}

void MapUi2::IdCheck() {
  if (Button* b = vqid_Button()) b->SetInteractable(false);
  Show(vqid(), false);
  Show(vqid2(), true);
  if (Animator* a = vqid2_Animator()) a->SetEnabled(true);
  Show(vqrelese(), true);
  Show(vqarrest(), true);
  IsClick = true;
}

}  // namespace game

namespace game {

void MapUi2::Arrest() {
  Map2::SetShoukao();
  Show(vqarrest(), false);
  Show(vqrelese(), false);
  Show(vqbg(), false);
  HideSilder();
  IsArrest = true;
}

void MapUi2::TakeIt() {
  Map2::HideMoney();
  IsTakeIt = true;
  Show(vqtake(), false);
}

}  // namespace game
