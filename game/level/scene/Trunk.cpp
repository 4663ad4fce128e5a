/*
 * Gathers the contents of a trunk when it loads and leads a single tap to whatever they call for.
 * The slider lights the door through SetOutlieVisible; a tap on the lit door calls the virtual
 * OpenDoor, and the end of the swing calls OpenDoorFinish, which picks what follows. FinishAction
 * later shuts the door and gives back the decision buttons if the tap had hidden them. Three flags
 * mark the way: `IsClick` from the tap, `HasOpen` from the end of the swing, and `IsClose`, which
 * is false only between the tap and the shutting. The static calls need SetMainTrunk first.
 */
#include "game/level/scene/Trunk.h"

#include <string>

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/tween/Tweens.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/GameManger.h"
#include "game/core/Sql.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/savepeople/SavePeapleUI.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

namespace {
// Awake reads this key and the tap writes it, so both must build it here.
std::string HelpKey() { return std::string(NewHelp::USERKEY) + std::to_string(Trunk::kHelpStep); }
}  // namespace

void Trunk::Describe(engine::TypeBuilder<Trunk>& t) {
  t.Field("newhelp", &Trunk::newhelp)
      .Field("TrunkGroup", &Trunk::TrunkGroup)
      .Field("doorOpenAngle", &Trunk::doorOpenAngle)
      .Field("HasOpen", &Trunk::HasOpen)
      .Field("outlineShown", &Trunk::outlineShown);
}

engine::Handle<Trunk> Trunk::Inst;
ENGINE_STATIC(Trunk::Inst);

// ---- what lies inside ------------------------------------------------------------------------

void Trunk::Awake() {
  Boxcollider = gameObject()->GetComponent<engine::BoxCollider>();
  engine::GameObject* group = TrunkGroup ? TrunkGroup.Get() : gameObject();
  for (Item* item : group->GetComponentsInChildren<Item>(false)) itemList.emplace_back(item);
  // PickItem counts this down; reaching zero means that the whole trunk was looked through.
  lastItemNumber = static_cast<int>(itemList.size());
  bomb = group->GetComponentInChildren<Bomb>(false);
  // A person's x-ray twin rides below the person; it is no one of its own.
  for (Peaple* p : group->GetComponentsInChildren<Peaple>(false)) {
    // The search begins at the parent, so that a person is not found as his own ancestor.
    engine::Transform* up = p->transform()->parent();
    if (up && up->gameObject()->GetComponentInParent<Peaple>(true)) continue;
    peapleList.emplace_back(p);
  }
  // Only gunmen are shot: a hostage beside them must not keep the shoot-out from ending.
  lastPeaple = 0;
  // Two gunmen and one hostage give 2, so the second call of PeapleDead reports the end.
  for (const auto& p : peapleList)
    if (p && p->IsScoundrel) lastPeaple += 1;
  codecase = group->GetComponentInChildren<CodeCase>(false);
  doorOutline = gameObject()->GetComponent<engine::OutlineHighlight>();
  // The lesson needs a place for the finger, the right level and a step that is not yet saved as
  // done.
  if (newhelp && GameManger::LevelId == kHelpLevelId && Sql::GetInt(HelpKey(), 0) == 0) IsCheakNewHelp = true;
}

// This also overrides an `outlineShown` set in the template, so a trunk starts dark and cannot be
// tapped until the slider lights it.
void Trunk::Start() { OutlieVisible(false); }

// ---- the glow --------------------------------------------------------------------------------

void Trunk::SetMainTrunk(Trunk* trunk) { Inst = trunk; }

void Trunk::SetOutlieVisible(bool able) {
  Trunk* t = Inst.Get();
  if (!t || t->IsClick) return;
  if (t->IsCheakNewHelp) {
    // Each move into the rear band starts the finger's effect again.
    if (able)
      NewHelp::SetFinger3D(t->newhelp.Get(), CheakNewHelp::MoveType::click);
    else
      NewHelp::HideFinger3D();
  }
  // The slider calls on every change, so the outline is touched only when its state really
  // changes.
  if (t->outlineShown != able) t->OutlieVisible(able);
}

void Trunk::OutlieVisible(bool able) {
  outlineShown = able;
  if (engine::OutlineHighlight* o = doorOutline.Get()) o->SetEnabled(able);
}

// ---- the tap and the door --------------------------------------------------------------------

void Trunk::OnMouseUpAsButton() {
  // Once tapped the door never answers again, however fast the second tap comes.
  if (!outlineShown || IsClick || ClickIsOverUI::IsPointerOverUIObject()) return;
  Common::PlaySoundEffect("Common:open");
  // Set before the door moves: from here on both the tap and the slider's glow are refused.
  IsClick = true;
  LevelUI::SetSliderVisible(false);
  // Read before the next line hides the buttons; CloseDoorDoThing uses it to decide whether they
  // come back.
  IsShowChooseButton = LevelUI::ChooseButtonIsShow();
  LevelUI::CloseNomalChooseButton();
  OpenDoor();
  if (IsCheakNewHelp) {
    NewHelp::HideFinger3D();
    // The step is saved at the tap, but `IsCheakNewHelp` stays set until the door shuts, because
    // the closing starts the slider's lesson from it.
    Sql::SetValue(HelpKey(), 1, true);
  }
  // Until this line FinishAction returns early, since `IsClose` starts out true.
  IsClose = false;
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::BackTrunkOpen);
}

void Trunk::OpenDoor() {
  if (engine::BoxCollider* c = Boxcollider.Get()) c->SetEnabled(false);
  OutlieVisible(false);
  engine::Tweens::LocalRotate(transform(), {doorOpenAngle, 0, 0}, kDoorTime).OnComplete(Guard([this] {
    OpenDoorFinish();
  }));
}

void Trunk::OpenDoorFinish() {
  // IsOpen answers true only now, half a second after the tap, and goes on doing so after the door
  // is shut.
  HasOpen = true;
  // A code case wins over everything, a bomb over people, people over items.
  if (CodeCase* cc = codecase.Get()) {
    // The camera takes time to arrive, so the callback holds a handle and looks the case up again.
    engine::Handle<CodeCase> c(cc);
    Map::MoveTrunk([c] {
      if (CodeCase* k = c.Get()) k->Show();
    });
    return;
  }
  if (Bomb* b = bomb.Get()) {
    Map::MoveTrunk();
    b->Show();
    return;
  }
  // An empty list and a first person who no longer exists both give null and fall through to the
  // items.
  Peaple* first = peapleList.empty() ? nullptr : peapleList.front().Get();
  // The first person alone decides: if he is not a hostage it is a shoot-out, whoever comes after
  // him.
  if (first && !first->IsKidnap) {
    Obstacle::MoveTarget();
    return;
  }
  if (first) {
    engine::Handle<Peaple> hostage(first);
    Map::MoveTrunk([hostage] {
      SavePeapleUI::Create();
      SavePeapleUI::Show(hostage.Get());
    });
    return;
  }
  // Nothing inside counts as a passed check; `false` names the rear trunk rather than the front
  // one.
  if (itemList.empty()) {
    LevelUI::ShowCheakFinish(false);
    return;
  }
  Map::MoveTrunk(Guard([this] { SetItemOutline(true); }));
}

void Trunk::FinishAction() {
  Trunk* t = Inst.Get();
  if (!t || t->IsClose) return;
  // Marked before closing, so a finished check and a decision may both ask for the closing and the
  // door turns once.
  t->IsClose = true;
  t->CloseDoor();
}

void Trunk::TurnDoorShut(engine::Transform* door) {
  if (!door) return;
  // The engine's angles read back in [0, 360): the shortest turn takes the door back the way it
  // opened.
  engine::Tweens::LocalRotate(door, {0, 0, 0}, kDoorTime);
}

void Trunk::CloseDoor() {
  TurnDoorShut(transform());
  SetItemOutline(false);
  CloseDoorDoThing();
}

void Trunk::CloseDoorDoThing() {
  // The rescued hostage has run off; two of them stay where they are.
  if (peapleList.size() == 1)
    if (Peaple* p = peapleList.front().Get(); p && p->IsKidnap) p->gameObject()->SetActive(false);
  // The lesson goes on from the trunk to the slider, once, half a second after the closing starts.
  if (IsCheakNewHelp) {
    IsCheakNewHelp = false;
    DelayDoSomeThing::DoThing(kHelpSliderDelay, [] { LevelUI::ShowTrunk2SliderHelp(); });
  }
  if (IsShowChooseButton) LevelUI::ShowNomalChooseButton();
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::BackTrunkFinish);
}

// ---- the items -------------------------------------------------------------------------------

void Trunk::SetItemOutline(bool able) {
  for (const auto& h : itemList)
    if (Item* item = h.Get()) item->SetOutLineVisible(able);
}

bool Trunk::IsOpen() {
  Trunk* t = Inst.Get();
  return t && t->HasOpen;
}

void Trunk::PickItem() {
  Trunk* t = Inst.Get();
  if (!t) return;
  t->lastItemNumber -= 1;
  // The test is for exactly zero: with three items the third pick starts the routine, and a
  // further pick would give -1 and not start it again.
  if (t->lastItemNumber == 0) t->StartRoutine(t->AllItemsTaken());
}

engine::Routine Trunk::AllItemsTaken() {
  // The last item gets 0.75 s before all of them go back; the passed check shown afterwards is
  // what shuts the trunk.
  co_await engine::Wait(kGoBackDelay);
  for (const auto& h : itemList)
    if (Item* item = h.Get()) item->GoBack();
  LevelUI::ShowCheakFinish(false);
}

void Trunk::HideAllItem() {
  Trunk* t = Inst.Get();
  if (!t) return;
  for (const auto& h : t->itemList)
    if (Item* item = h.Get()) item->gameObject()->SetActive(false);
}

bool Trunk::PeapleDead() {
  Trunk* t = Inst.Get();
  if (!t) return false;
  t->lastPeaple -= 1;
  // Without a current trunk the answer above is false, so nothing ends by mistake; here zero or
  // less means that no gunman is left.
  return t->lastPeaple <= 0;
}

}  // namespace game
