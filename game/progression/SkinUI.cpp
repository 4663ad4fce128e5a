/*
 * Drives the skin shop: it turns the carousel's current index into a template row and shows the
 * one action that row allows. Arrows, drags, purchases and rewards change SkinGroup, and
 * ButtonLogic then redraws the buttons from its index. usedId is the worn skin and NowTem the one
 * on show; the two differ while the player browses. Closing goes back to the worn skin first, then
 * leaves through the house curtain or straight from the level.
 */
#include "game/progression/SkinUI.h"

#include <cmath>
#include <string>

#include "engine/core/ObjectCloner.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/core/Api.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/Common.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/OfficerStateTemplate.h"
#include "game/core/UserData.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinHouse.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

SkinUI* SkinUI::Create(bool _IsHome) {
  SkinUI* ui = Inst.Get();
  if (ui) {
    ui->gameObject()->SetActive(true);
    ui->transform()->SetAsFirstSibling();
  } else {
    ui = ScreenBase<SkinUI>::Create();
    if (!ui) return nullptr;
  }
  ui->IsHome = _IsHome;
  return ui;
}

template <class F>
void SkinUI::Listen(Button* button, F f) {
  // This overload hides the inherited Listen, hence the qualified call below. A missing button is
  // skipped.
  if (!button) return;
  Component::Listen(button->onClick, f);
}

void SkinUI::Start() {
  if (started_) return;
  started_ = true;
  Listen(vqleft_Button(), &SkinUI::Left);
  Listen(vqright_Button(), &SkinUI::Right);
  Listen(vqbuy_Button(), &SkinUI::Buy);
  Listen(vqDress_Button(), &SkinUI::Use);
  Listen(vqclose_Button(), &SkinUI::CloseButton);
  Listen(vqfree_Button(), &SkinUI::Free);

  // The last valid index, also the number of dots to clone. With 5 skins it is 4: four copies plus
  // the current-page dot make five marks.
  maxIndex = static_cast<int>(RoleSkinTemplate::Dic().size()) - 1;
  if (engine::GameObject* point = vqpoint()) {
    engine::Transform* row = point->transform()->parent();
    for (int i = 0; i < maxIndex; ++i) {
      engine::GameObject* copy = engine::ObjectCloner::Clone(point, row);
      if (!copy) break;
      copy->transform()->SetLocalScale({1, 1, 1});
      copy->transform()->SetLocalPosition({0, 0, 0});
      copy->SetActive(true);
    }
  }
  // The worn id has to be known before ButtonLogic, which compares the skin on show with it.
  usedId = UserData::PeopleSkinId.GetInt();
  ButtonLogic(SkinGroup::GetNowIndex());
  Component::Listen(UserData::money.Changed(), &SkinUI::UpdateMoney);
  UpdateMoney();
}

void SkinUI::OnClose() {
  moneyTween_.Kill();
}

const RoleSkinTemplate* SkinUI::GetTem(int id) {
  auto it = skinTmp.find(id);
  if (it != skinTmp.end()) return it->second;
  const RoleSkinTemplate* row = RoleSkinTemplate::Tem(id);
  // A null result is cached too, so an unknown id is looked up once.
  skinTmp[id] = row;
  return row;
}

void SkinUI::SetShown(engine::GameObject* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SkinUI::HideAllButton() {
  SetShown(vqbuy(), false);
  SetShown(vqfree(), false);
  SetShown(vqDress(), false);
  SetShown(vqDressed(), false);
  SetShown(vqNeedLevel(), false);
}

// Shows at most one of the five action nodes. Being worn wins over being owned, and both win over
// the price. The buy field holds three cases: 250 is a price, 0 means free for a video, and -3
// means rank 3 is needed.
void SkinUI::ButtonLogic(int index) {
  SetShown(vqleft(), index > 0);
  SetShown(vqright(), index < maxIndex);
  // The current-page dot sits among the copies; "point" itself is the hidden first child.
  if (engine::Transform* dot = vqpointIndexTransform()) dot->SetSiblingIndex(index + 1);
  HideAllButton();
  const int id = SkinGroup::GetIDByIndex(index);
  NowTem = GetTem(id);
  if (!NowTem) return;
  if (id == usedId) {
    SetShown(vqDressed(), true);
  } else if (SkinGroup::HasSkin(id)) {
    SetShown(vqDress(), true);
  } else if (NowTem->buy >= 1) {
    SetShown(vqbuy(), true);
    if (Text* t = vqbuyvalue_Text()) t->SetText(std::to_string(NowTem->buy));
  } else if (NowTem->buy == 0) {
    SetShown(vqfree(), true);
  } else {
    const int rank = -NowTem->buy;
    const OfficerStateTemplate* row = OfficerStateTemplate::Tem(rank);
    // With no row for the rank, all the action nodes stay hidden.
    if (!row) return;
    if (FunctionSwitch::IsOpenVideoSkin() && UserData::officerStateLevel.GetInt() >= rank) {
      SetShown(vqfree(), true);
    } else {
      SetShown(vqNeedLevel(), true);
      if (Text* t = vqNeedLevelDay_Text())
        t->SetText(Common::GetString("@1006") + " " + std::to_string(row->needLevel - 1000));
    }
  }
}

void SkinUI::Left() {
  SkinGroup::Left();
  ButtonLogic(SkinGroup::GetNowIndex());
}

void SkinUI::Right() {
  SkinGroup::Right();
  ButtonLogic(SkinGroup::GetNowIndex());
}

// A drag previews the move while the button is held and turns one page on release. Dragging right
// gives a positive dis and direction -1, the previous skin. On a screen 1000 wide, a drag of 250
// gives per 0.25.
void SkinUI::Update() {
  if (ClickIsOverUI::IsPointerOverUIObject()) return;
  const bool pressed = engine::Input::GetMouseButtonDown(0);
  if (pressed) {
    mouseDown = engine::Input::mousePosition();
    mouseMove = mouseDown;
    IsMouseDown = true;
    per = 0;
    dis = 0;
  }
  if ((pressed || IsMouseDown) && engine::Input::GetMouseButton(0)) {
    mouseMove = engine::Input::mousePosition();
    if (mouseMove.x != mouseDown.x) {
      dis = mouseMove.x - mouseDown.x;
      const float width = static_cast<float>(std::max(1, engine::Screen::width()));
      per = std::abs(dis) / width;
      SkinGroup::MoveIndex(per, dis > 0 ? -1 : 1);
    }
  }
  if (engine::Input::GetMouseButtonUp(0) && IsMouseDown) {
    IsMouseDown = false;
    // A press released at the same x is a plain click and turns no page.
    if (mouseMove.x != mouseDown.x) {
      SkinGroup::MoveIndex(dis > 0 ? -1 : 1);
      ButtonLogic(SkinGroup::GetNowIndex());
    }
  }
}

void SkinUI::Buy() {
  // Only a priced skin not yet owned is for sale.
  if (!NowTem || NowTem->buy < 1 || SkinGroup::HasSkin(std::stoi(NowTem->key))) return;
  if (!UserData::money.IsEnough(NowTem->buy)) {
    Common::PlaySoundEffect("Common:Wrong");
    return;
  }
  const int id = std::stoi(NowTem->key);
  UserData::AddPeopleSkin(id);
  SkinGroup::BuySkin(id, true);
  SetShown(vqbuy(), false);
  SetShown(vqDressed(), true);
  UserData::money.Cost(NowTem->buy);
  UserData::PeopleSkinId.SetValue(id);
  // usedId is this screen's own copy of the worn id; CloseButton and ButtonLogic read it, so it
  // has to change together with PeopleSkinId.
  usedId = id;
  Common::PlaySoundEffect("Common:Money");
  QuorvaneHelper::BuyPeopleSkin(id);
}

void SkinUI::Use() {
  if (!NowTem) return;
  const int id = std::stoi(NowTem->key);
  UserData::PeopleSkinId.SetValue(id);
  SkinGroup::UseSkin(id);
  SetShown(vqDress(), false);
  SetShown(vqDressed(), true);
  usedId = id;
  QuorvaneHelper::UsePeopleSkin(id);
}

void SkinUI::Free() {
  if (!NowTem) return;
  // Taken before the request, but stored only once it is accepted. A refused request therefore
  // leaves the skin of an earlier accepted one in place.
  const RoleSkinTemplate* wanted = NowTem;
  const bool taken = QuorvaneHelper::ShowRewardedVideo(
      QuorvaneHelper::RewardedVideoName::Skin_Store, Guard([this] { FreeSuccess(); }), nullptr, nullptr, nullptr, engine::Handle<engine::Object>(this));
  if (!taken) return;
  freeTem_ = wanted;
  if (Button* b = vqfree_Button()) b->SetInteractable(false);
}

void SkinUI::FreeSuccess() {
  const RoleSkinTemplate* tem = freeTem_ ? freeTem_ : NowTem;
  freeTem_ = nullptr;
  if (!tem) return;
  const int id = std::stoi(tem->key);
  // A reward for a skin that came another way meanwhile is not stored twice.
  if (!SkinGroup::HasSkin(id)) UserData::AddPeopleSkin(id);
  SkinGroup::BuySkin(id, true);
  UserData::PeopleSkinId.SetValue(id);
  usedId = id;
  // The buttons follow the skin on show, which may be another one by now.
  ButtonLogic(SkinGroup::GetNowIndex());
}

void SkinUI::CloseButton() {
  // When the worn skin is already in front, the shop closes at once. Otherwise the carousel
  // travels back to it first and closing waits for that callback; the mask shown meanwhile is
  // taken off by Hide.
  if (SkinGroup::GetIDByIndex(SkinGroup::GetNowIndex()) == usedId) {
    DoCloseUI();
    return;
  }
  SetShown(vqmask(), true);
  const int index = SkinGroup::GetIndexById(usedId);
  ButtonLogic(index);
  SkinGroup::GoIndex(index, Guard([this] { DoCloseUI(); }));
}

void SkinUI::DoCloseUI() {
  if (IsHome) {
    Hide();
    // The skin row is closed inside the callback, while the curtain covers it, so the player does
    // not see it vanish.
    SkinHouse::Close([] { SkinGroup::Close(0, false); });
    return;
  }
  // The level's start screen comes back with the level interface once it offers that.
  SkinGroup::Close(usedId, true);
  Hide();
}

void SkinUI::Hide() {
  SetShown(vqmask(), false);
  gameObject()->SetActive(false);
}

void SkinUI::UpdateMoney() {
  Text* text = vqmoneyValue_Text();
  const int balance = UserData::money.GetInt();
  // The first call writes the balance directly. Later calls count from the number on the label, so
  // a label of 120 and a balance of 70 run from 120 down to 70. Text that is no number falls back
  // to the balance.
  if (IsFirst || !text) {
    IsFirst = false;
    if (text) text->SetText(std::to_string(balance));
    return;
  }
  int shown = balance;
  try {
    shown = std::stoi(text->text());
  } catch (const std::exception&) {
    shown = balance;
  }
  // The tween holds a handle, not the raw pointer, and checks it at each step because the label
  // may go away first.
  engine::Handle<Text> label(text);
  moneyTween_ = Api::ValueToValue(shown, balance, 1.0f, 0, [label](int v) {
    if (Text* t = label.Get()) t->SetText(std::to_string(v));
  });
}

}  // namespace game
