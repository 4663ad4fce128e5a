#include "game/level/ui/LevelUI.h"

namespace game {

engine::Handle<LevelUI> LevelUI::Inst;
bool LevelUI::IsFirstIn = true;
bool LevelUI::GoHome = false;
int LevelUI::OldRoleSkinId = 0;
bool LevelUI::CheakSignInUI = false;

void LevelUI::SetMaskVisible(bool /*able*/) {
  if (!Inst) return;
}

}  // namespace game
