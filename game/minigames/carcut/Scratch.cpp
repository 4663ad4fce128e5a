#include "game/minigames/carcut/Scratch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Api.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/common/SwipeTrail.h"

namespace game {

void Scratch::Describe(engine::TypeBuilder<Scratch>& t) {
  t.Field("cut", &Scratch::cut)
      .Field("mask", &Scratch::mask)
      .Field("cameraPos", &Scratch::cameraPos)
      .Field("pos1", &Scratch::pos1)
      .Field("pos2", &Scratch::pos2)
      .Field("itemGroup", &Scratch::itemGroup)
      .Field("cutLine", &Scratch::cutLine)
      .Field("nowNumber", &Scratch::nowNumber)
      .Field("IsShow", &Scratch::IsShow)
      .Field("IsCut", &Scratch::IsCut)
      .Field("ItemGetNum", &Scratch::ItemGetNum);
}

namespace {
void ShowObject(engine::GameObject* go, bool able) {
  if (go) go->SetActive(able);
}
}  // namespace

void Scratch::Start() {
  TakeItems();
  // Until the cut the panel is only the car's own body: no flap, no hole, no guide.
  ShowObject(engine::ObjectOf(cut.Get()), false);
  ShowObject(engine::ObjectOf(mask.Get()), false);
  ShowObject(cutLine.Get(), false);
}

const std::vector<engine::Handle<CarCutItem>>& Scratch::Items() {
  TakeItems();
  return itemList;
}

// The loot is drawn only once the panel is open: this engine has no depth mask to hide it inside
// the body, so it waits switched off and the cut switches it on.
void Scratch::TakeItems() {
  if (itemsTaken) return;
  itemsTaken = true;
  engine::Transform* group = itemGroup.Get();
  if (!group) return;
  for (CarCutItem* item : group->gameObject()->GetComponentsInChildren<CarCutItem>(false)) itemList.emplace_back(item);
  for (const auto& h : itemList)
    if (CarCutItem* item = h.Get()) item->gameObject()->SetActive(false);
}

void Scratch::Show() {
  auto shown = Guard([this] {
    IsShow = true;
    ShowObject(cutLine.Get(), true);
    if (!CarCutUI::IsShowFingerHelp()) return;
    CarCutUI::HideFingerHelp();
    DelayDoSomeThing::DoThing(
        FingerDelay, Guard([this] {
          // A press that came first has already taken the hint's place.
          if (IsCut || swipe.Pressing()) return;
          NewHelp::SetFinger3D(pos1.Get(), pos2.Get(), FingerTime);
        }),
        engine::Handle<engine::Object>(this));
  });
  if (engine::Transform* view = cameraPos.Get())
    CameraManager::SetMoveTarget(view, CameraTime, shown);
  else
    shown();
}

void Scratch::Update() {
  const SwipeGesture::Frame f = swipe.Read(IsShow && !IsCut);
  if (f.began) {
    NewHelp::HideFinger3D();
    CarCutUI::SetPos(0, f.point, true);
  }
  if (f.held) CarCutUI::SetPos(1, f.point, false);
  if (f.tapped) CarCutUI::HideLine();
  if (f.ended) JudgeSwipe();
}

void Scratch::JudgeSwipe() {
  IsCut = true;
  engine::Vector3 line{0, 0, 0};
  engine::Camera* cam = engine::Camera::main();
  if (cam && pos1 && pos2) {
    line = cam->WorldToScreenPoint(pos2->position()) - cam->WorldToScreenPoint(pos1->position());
    line.z = 0;
  }
  if (SwipeGesture::Fits(swipe.Swipe(), line)) {
    Common::PlaySoundEffect("Common:carcut");
    CarCutUI::HideLine();
    DoCut();
  } else {
    SetWrongLine();
  }
}

void Scratch::DoCut() {
  for (const auto& h : Items())
    if (CarCutItem* item = h.Get()) {
      item->gameObject()->SetActive(true);
      item->SetScratch(this);
    }
  ShowObject(cutLine.Get(), false);
  ShowObject(engine::ObjectOf(cut.Get()), true);
  ShowObject(engine::ObjectOf(mask.Get()), true);
  DelayDoSomeThing::DoThing(OpenDelay, Guard([this] { OpenCut(); }), engine::Handle<engine::Object>(this));
}

void Scratch::SetStageWeight(int stage, float weight) {
  if (engine::SkinnedMeshRenderer* r = cut.Get()) r->SetBlendShapeWeight(stage, weight);
  if (engine::SkinnedMeshRenderer* r = mask.Get()) r->SetBlendShapeWeight(stage, weight);
}

// The flap opens one stage after the other, each in its own short tween, on the real clock.
void Scratch::OpenCut() {
  if (nowNumber >= MaxNumber) {
    if (Items().empty()) GotoNext();
    return;
  }
  const int stage = nowNumber;
  Api::ValueToValue(
      0, 100, StageTime, 0, Guard([this, stage](int v) { SetStageWeight(stage, static_cast<float>(v)); }),
      Guard([this] {
        nowNumber += 1;
        OpenCut();
      }),
      engine::Ease::Linear, true, "");
}

void Scratch::SetWrongLine() {
  CarCutUI::SetWrongLine();
  DelayDoSomeThing::DoThing(SwipeTrail::WrongTime, Guard([this] {
                              IsCut = false;
                              CarCutUI::HideLine();
                            }),
                            engine::Handle<engine::Object>(this));
}

void Scratch::GotoNext() {
  // A car that hides nothing at all fills no slot: its last empty panel ends the game, which
  // else would wait for a piece that is not there.
  const Car* car = gameObject()->GetComponentInParent<Car>();
  const bool lastPanel = car && car->carCutIndex >= static_cast<int>(car->carcutList.size());
  if (lastPanel && CarCutUI::IsAllFilled()) {
    DelayDoSomeThing::DoThing(FinishDelay, [] { Map::CarCutFinish(); }, engine::Handle<engine::Object>(this));
    return;
  }
  DelayDoSomeThing::DoThing(NextDelay, [] { Map::CarCutNext(); }, engine::Handle<engine::Object>(this));
}

void Scratch::ItemHasGet(bool isFinish) {
  if (isFinish) {
    DelayDoSomeThing::DoThing(FinishDelay, [] { Map::CarCutFinish(); }, engine::Handle<engine::Object>(this));
    return;
  }
  ItemGetNum += 1;
  if (ItemGetNum >= static_cast<int>(Items().size())) GotoNext();
}

}  // namespace game
