#include "game/level/ui/MapUi1.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Map1.h"

namespace game {

namespace {

void Show(engine::GameObject* node, bool on) {
  if (node) node->SetActive(on);
}

bool Checkable(Button* b) { return b && b->interactable(); }

}  // namespace

void MapUi1::Describe(engine::TypeBuilder<MapUi1>& t) {
  t.Field("IsClick", &MapUi1::IsClick).Method("Relese", &MapUi1::Relese).Method("Arrest", &MapUi1::Arrest);
}

void MapUi1::HideSilder() {
  if (MapUi1* ui = Inst.Get()) Show(ui->vqSlider(), false);
}

void MapUi1::Start() {
  if (engine::Transform* bg = vqbgTransform(); bg && vqoutposTransform())
    bg->SetLocalPosition(vqoutposTransform()->localPosition());
  if (Slider* s = vqSlider_Slider()) Listen(s->onValueChanged, &MapUi1::OnSliderValue);
  if (Button* b = vqhead_Button()) Listen(b->onClick, &MapUi1::Head);
  if (Button* b = vqid_Button()) Listen(b->onClick, &MapUi1::IdCheck);
  MoveIn();
}

// The screen belongs to its day: once the map is gone it has nothing left to scrub.
void MapUi1::Update() {
  if (!Map1::Inst) Close();
}

void MapUi1::OnClose() {
  if (engine::Transform* bg = vqbgTransform()) engine::Tweens::Kill(bg);
}

void MapUi1::OnSliderValue(float value) {
  Map1::SliderFrame(value);
  const bool inPlate = value >= 0.0f && value <= PlateBandMax;
  const bool inFace = value >= FaceBandMin && value <= FaceBandMax;
  if (inPlate || inFace) {
    MoveIn();
    return;
  }
  if (value >= TrunkBandMin)
    Map1::ShowTrunkEffect();
  else
    Map1::CloseTrunkEffect();
  MoveOut();
}

void MapUi1::MoveIn() {
  engine::Transform* bg = vqbgTransform();
  if (bg) engine::Tweens::Kill(bg);
  for (Animator* a : {vqhead2_Animator(), vqid2_Animator()})
    if (a) a->SetEnabled(false);
  if (bg) {
    engine::Tweens::LocalMoveX(bg, 0.0f, MoveTime).OnComplete(Guard([this] {
      if (!IsClick) return;
      Show(vqrelese(), true);
      Show(vqarrest(), true);
    }));
  }
  if (Slider* s = vqSlider_Slider()) SetCheckPictures(s->value());
  Show(vqSlider(), true);
}

// The card shows the button of the band's check and the resting picture of the other one; a
// check already made keeps its picture for the rest of the day.
void MapUi1::SetCheckPictures(float value) {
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

void MapUi1::MoveOut() {
  engine::Transform* bg = vqbgTransform();
  if (bg) engine::Tweens::Kill(bg);
  Show(vqrelese(), false);
  Show(vqarrest(), false);
  if (bg && vqoutposTransform()) engine::Tweens::LocalMoveX(bg, vqoutposTransform()->localPosition().x, MoveTime);
}

void MapUi1::Head() {
  if (Button* b = vqhead_Button()) b->SetInteractable(false);
  Show(vqhead(), false);
  Show(vqhead2(), true);
  if (Animator* a = vqhead2_Animator()) a->SetEnabled(true);
  Show(vqrelese(), true);
  Show(vqarrest(), true);
  IsClick = true;
}

void MapUi1::IdCheck() {
  if (Button* b = vqid_Button()) b->SetInteractable(false);
  Show(vqid(), false);
  Show(vqid2(), true);
  if (Animator* a = vqid2_Animator()) a->SetEnabled(true);
  Show(vqrelese(), true);
  Show(vqarrest(), true);
  IsClick = true;
}

}  // namespace game
