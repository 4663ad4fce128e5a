#include "game/level/ui/LevelUI.h"

#include "engine/core/Statics.h"
#include "engine/core/GameObject.h"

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

void LevelUI::Close() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  engine::Object::Destroy(ui->gameObject());
  Inst = nullptr;
}

void LevelUI::SetMaskVisible(bool /*able*/) {
  if (!Inst) return;
}

}  // namespace game
