#include "game/level/scene/FrontTrunk.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/Common.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void FrontTrunk::Describe(engine::TypeBuilder<FrontTrunk>& t) {
  t.Field("smoke", &FrontTrunk::smoke)
      .Field("refuel", &FrontTrunk::refuel)
      .Field("maintenanceEngine", &FrontTrunk::maintenanceEngine)
      .Field("doorOpenAngle", &FrontTrunk::doorOpenAngle)
      .Field("gameNumber", &FrontTrunk::gameNumber)
      .Field("outlineShown", &FrontTrunk::outlineShown)
      .Method("GameFinish", &FrontTrunk::PropGameFinish);
}

engine::Handle<FrontTrunk> FrontTrunk::Inst;
ENGINE_STATIC(FrontTrunk::Inst);

namespace {
void Show(engine::GameObject* go, bool able) {
  if (go) go->SetActive(able);
}

// Whether the car at the barrier still has checks to pass before its decision buttons open. A
// guilty car never completes by count: its buttons come from a failed check.
bool ChecksMissing() {
  const Map* m = Map::GetMap();
  const Car* car = Map::NowCar();
  return !m || !car || car->matchNumber == 0 || m->carMatchNumber < car->matchNumber;
}
}  // namespace

void FrontTrunk::Awake() {
  Boxcollider = gameObject()->GetComponent<engine::BoxCollider>();
  doorOutline = gameObject()->GetComponent<engine::OutlineHighlight>();
}

void FrontTrunk::Start() { OutlieVisible(false); }

// ---- choosing the hood -----------------------------------------------------------------------

void FrontTrunk::SetMainTrunk(Car* car) {
  Inst = nullptr;
  const Peaple* driver = car ? car->driver.Get() : nullptr;
  if (!driver || !(driver->UseJiayou || driver->UseWeixiuYinqing)) return;
  FrontTrunk* f = car->gameObject()->GetComponentInChildren<FrontTrunk>(false);
  if (!f) return;
  Inst = f;
  Show(f->smoke.Get(), true);
  f->UseJiayou = driver->UseJiayou;
  f->UseWeixiuYinqing = driver->UseWeixiuYinqing;
  // Counted afresh, so choosing the same hood twice never asks for more games.
  f->gameNumber = (f->UseJiayou ? 1 : 0) + (f->UseWeixiuYinqing ? 1 : 0);
}

void FrontTrunk::SetOutlieVisible(bool able) {
  FrontTrunk* f = Inst.Get();
  if (f && !f->IsClick && f->outlineShown != able) f->OutlieVisible(able);
}

void FrontTrunk::OutlieVisible(bool able) {
  outlineShown = able;
  if (engine::OutlineHighlight* o = doorOutline.Get()) o->SetEnabled(able);
}

bool FrontTrunk::IsFinish() {
  FrontTrunk* f = Inst.Get();
  return !f || f->IsClick;
}

// ---- the tap and the games -------------------------------------------------------------------

void FrontTrunk::OnMouseUpAsButton() {
  if (!outlineShown || IsClick || ClickIsOverUI::IsPointerOverUIObject()) return;
  Show(smoke.Get(), false);
  Common::PlaySoundEffect("Common:open");
  IsClick = true;
  LevelUI::SetSliderVisible(false);
  LevelUI::SetCarCardEnable(false);
  IsShowChooseButton = LevelUI::ChooseButtonIsShow();
  LevelUI::CloseNomalChooseButton();
  OpenDoor();
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::FrontTrunkOpen);
}

void FrontTrunk::OpenDoor() {
  if (engine::BoxCollider* c = Boxcollider.Get()) c->SetEnabled(false);
  OutlieVisible(false);
  Role::RecordLocation();
  CameraManager::RecordLocalLocation();
  playing_ = true;
  engine::Tweens::LocalRotate(transform(), {doorOpenAngle, 0, 0}, kDoorTime).OnComplete(Guard([this] { UseGame(); }));
}

void FrontTrunk::UseGame() {
  Map::MoveFrontTrunk();
  if (UseJiayou)
    if (Refuel* r = refuel.Get()) r->Use();
  if (UseWeixiuYinqing)
    if (MaintenanceEngine* e = maintenanceEngine.Get()) e->Use();
}

void FrontTrunk::CloseAllGame() {
  FrontTrunk* f = Inst.Get();
  if (!f) return;
  if (Refuel* r = f->refuel.Get()) r->SetActivate(false);
  if (MaintenanceEngine* e = f->maintenanceEngine.Get()) e->SetActivate(false);
}

void FrontTrunk::GameFinish() {
  FrontTrunk* f = Inst.Get();
  // A game reported twice, or after the last one, must not pass the check again.
  if (!f || !f->playing_ || f->gameNumber <= 0) return;
  f->gameNumber -= 1;
  if (f->gameNumber > 0) {
    f->UseGame();
    return;
  }
  f->playing_ = false;
  LevelUI::SetMaskVisible(true);
  Map::MoveFrontTrunk([] { LevelUI::ShowCheakFinish(true); });
}

void FrontTrunk::PropGameFinish() {
  if (Inst.Get() == this) GameFinish();
}

// ---- closing ---------------------------------------------------------------------------------

void FrontTrunk::FinishAction() {
  FrontTrunk* f = Inst.Get();
  if (!f || !f->IsClick || f->closing_) return;
  f->closing_ = true;
  f->CloseDoor();
}

void FrontTrunk::CloseDoor() {
  // The engine's angles read back in [0, 360): the shortest turn takes the hood back down.
  engine::Tweens::LocalRotate(transform(), {0, 0, 0}, kDoorTime).OnComplete(Guard([this] {
    if (MaintenanceEngine* e = maintenanceEngine.Get()) e->HideAllLine();
    CameraManager::ResetLocalLocation(kReturnTime);
    // Without an officer to walk back nothing would ever give the interface back.
    if (!Role::Inst) {
      OfficerBack();
      return;
    }
    Role::ResetLocation(kReturnTime, Guard([this] { OfficerBack(); }));
  }));
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::FrontTrunkFinish);
}

void FrontTrunk::OfficerBack() {
  LevelUI::SetMaskVisible(false);
  LevelUI::CarCardShowAndMoveIn();
  if (IsShowChooseButton) LevelUI::ShowNomalChooseButton();
  // Under the decision buttons the slider stays parked and the officer stays at the window.
  if (ChecksMissing()) {
    LevelUI::SetSliderVisible(true);
    LevelUI::CheakAndMoveSlider();
  }
}

}  // namespace game
