#include "game/level/ui/LevelUI.h"

#include "engine/core/Statics.h"
#include "engine/core/GameObject.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Peaple.h"

namespace game {

engine::Handle<LevelUI> LevelUI::Inst;
bool LevelUI::IsFirstIn = true;
bool LevelUI::GoHome = false;
int LevelUI::OldRoleSkinId = 0;
bool LevelUI::CheakSignInUI = false;
ENGINE_STATIC(LevelUI::Inst);
ENGINE_STATIC(LevelUI::IsFirstIn);
ENGINE_STATIC(LevelUI::GoHome);
ENGINE_STATIC(LevelUI::OldRoleSkinId);
ENGINE_STATIC(LevelUI::CheakSignInUI);

LevelUI* LevelUI::Create() {
  if (LevelUI* open = Inst.Get()) return open;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* go = engine::GameObject::Create("LevelUI", canvas ? canvas->transform() : nullptr);
  LevelUI* ui = go->AddComponent<LevelUI>();
  Inst = ui;
  return ui;
}

void LevelUI::Close() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  engine::Object::Destroy(ui->gameObject());
  Inst = nullptr;
}

void LevelUI::SetMaskVisible(bool /*able*/) {
  if (!Inst) return;
}

void LevelUI::SetVisible(bool able) {
  if (LevelUI* ui = Inst.Get()) ui->gameObject()->SetActive(able);
}

Peaple* LevelUI::Driver() const { return driver_.Get(); }

void LevelUI::SetDriver(Peaple* driver) {
  if (LevelUI* ui = Inst.Get()) ui->driver_ = driver;
}

void LevelUI::CarCardShow() {}
void LevelUI::SetSliderVisible(bool /*able*/) {}
void LevelUI::SetCarCardEnable(bool /*able*/) {}

void LevelUI::Dialogue(int /*takeKey*/, float time, bool IsCheakOver) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  // The line belongs to the driver at the window now, even if the bubble outlives his turn.
  engine::Handle<Peaple> speaker = ui->driver_ ? ui->driver_ : Peaple::Driver;
  DelayDoSomeThing::DoThing(
      time,
      [speaker, IsCheakOver] {
        if (Peaple* p = speaker.Get()) p->DoDialogue(IsCheakOver);
      },
      engine::Handle<engine::Object>(ui));
}

void LevelUI::ShowNomalChooseButton() {}
void LevelUI::ChooseRightInterphon() {}
void LevelUI::ChooseWrongInterphon() {}
void LevelUI::SetCarTargetVisible(bool /*able*/) {}
void LevelUI::SetTrunkTarget(const engine::Color& /*color*/) {}
void LevelUI::SetSpecialTarget(const engine::Color& /*color*/) {}
void LevelUI::ShowCheakFinish(bool /*IsFront*/) {}

}  // namespace game
