/*
 * Runs the home's interface: the way out, the skin button and a money counter that follows the
 * balance. Opening the skins only hides this screen and sets IsOpen, while Hide leaves the home
 * and, if skins were opened, sets up the skin group again.
 */
#include "game/progression/HomeUI.h"

#include <charconv>

#include "engine/core/TypeBuilder.h"
#include "game/core/Api.h"
#include "game/core/CameraManager.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Role.h"
#include "game/progression/HomeRole.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinHouse.h"

namespace game {

void HomeUI::Describe(engine::TypeBuilder<HomeUI>& t) {
  t.Field("IsFirst", &HomeUI::IsFirst).Field("IsOpen", &HomeUI::IsOpen);
}

// An open screen is reused, so Start does not run again and its listeners are not added twice.
HomeUI* HomeUI::Create() {
  if (HomeUI* open = Inst.Get()) {
    open->gameObject()->SetActive(true);
    open->transform()->SetAsFirstSibling();
    return open;
  }
  return ScreenBase<HomeUI>::Create();
}

void HomeUI::Show() {
  if (HomeUI* ui = Inst.Get()) ui->gameObject()->SetActive(true);
}

void HomeUI::SetHideButtonVisible(bool able) {
  HomeUI* ui = Inst.Get();
  if (!ui) return;
  // Stored first, as RefreshSkinButton reads it; the flag also keeps the skin button off if the
  // screen is enabled again meanwhile.
  ui->buttonsHeld_ = !able;
  if (engine::GameObject* back = ui->vqBack()) back->SetActive(able);
  ui->RefreshSkinButton();
}

void HomeUI::Start() {
  Listen(UserData::money.Changed(), &HomeUI::UpdateMoney);
  UpdateMoney();
  if (Button* back = vqBack_Button()) Listen(back->onClick, &HomeUI::Hide);
  if (Button* skin = vqSkin_Button()) Listen(skin->onClick, &HomeUI::OpenSkin);
}

void HomeUI::OnEnable() { RefreshSkinButton(); }

void HomeUI::RefreshSkinButton() {
  if (engine::GameObject* skin = vqSkin())
    skin->SetActive(!buttonsHeld_ && FunctionSwitch::IsOpenHomeSkin() && FunctionSwitch::CanShowSkin());
}

void HomeUI::UpdateMoney() {
  Text* counter = vqmoneyValue_Text();
  if (!counter) return;
  const int balance = UserData::money.GetInt();
  if (IsFirst) {
    IsFirst = false;
    counter->SetText(std::to_string(balance));
    return;
  }
  // Counting starts from the number on screen, not the old balance: if a count from 100 to 80 has
  // reached 90 when the balance drops to 60, the new one starts at 90. Unreadable text counts as
  // 0.
  int shown = 0;
  const std::string& now = counter->text();
  std::from_chars(now.data(), now.data() + now.size(), shown);
  engine::Handle<Text> text(counter);
  Api::ValueToValue(shown, balance, kCountTime, 0, [text](int v) {
    if (Text* t = text.Get()) t->SetText(std::to_string(v));
  });
}

void HomeUI::Hide() {
  gameObject()->SetActive(false);
  // Back to the checkpoint: its interface, anchors and a daily bonus held back for the way out.
  // Without a level (the home on its own) the officer still leaves the home's walk.
  if (Map::Inst) {
    Map::OutHome();
  } else {
    CameraManager::ClearHomeTarget();
    Role::ClearHomeRole();
  }
  if (IsOpen) {
    IsOpen = false;
    SkinGroup::ResetInit();
    SkinGroup::DoInit(nullptr);
  }
}

void HomeUI::OpenSkin() {
  // Hide is not used here, since it would also take the officer out of the home.
  IsOpen = true;
  gameObject()->SetActive(false);
  SkinHouse::OpenSkin();
}

}  // namespace game
