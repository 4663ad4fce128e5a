/*
 * Keeps the row of loot slots and the swipe trail of the car-cut screen. The static calls reach
 * the open screen through Inst and do nothing, or return false, when there is none. SetItem with a
 * number builds the slots first; SetItem with a piece of loot then fills them from the left, with
 * itemIndex as the next free slot.
 */
#include "game/minigames/carcut/CarCutUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI_Item.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void CarCutUI::Describe(engine::TypeBuilder<CarCutUI>& t) {
  t.Field("itemIndex", &CarCutUI::itemIndex).Field("ShowFingerHelp", &CarCutUI::ShowFingerHelp);
}

// Defined here, where CarCutUI_Item is a complete type: the header only forward-declares it, and
// the unique_ptr list needs the full type to destroy its elements.
CarCutUI::CarCutUI() = default;
CarCutUI::~CarCutUI() = default;

CarCutUI* CarCutUI::Create() { return ScreenBase::Create(); }

void CarCutUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) ui = cam->GetComponent<engine::Camera>();
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CarCutStart);
}

void CarCutUI::OnClose() {
  LevelUI::SetCarTargetVisible(true);
  LevelUI::SetSpecialTarget(engine::Color(1, 0, 0, 1));
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CarCutEnd);
}

// Binds the line renderer on every access, so no caller can use the trail before it has one.
SwipeTrail& CarCutUI::Trail() {
  trail.Bind(vqlinerenderer_LineRenderer());
  return trail;
}

void CarCutUI::SetItem(int num) {
  CarCutUI* screen = Inst.Get();
  if (!screen) return;
  for (engine::GameObject* copy : SlotRowItem::CloneSlots(screen->vqitem(), num))
    screen->itemList.push_back(std::make_unique<CarCutUI_Item>(copy));
}

// With three slots the first two calls return false and the third returns true, which Scratch
// takes as the end of the game.
bool CarCutUI::SetItem(CarCutItem* item) {
  CarCutUI* screen = Inst.Get();
  if (!screen) return false;
  const int slots = static_cast<int>(screen->itemList.size());
  // Loot beyond the slots (a car that was counted short) cannot overfill the row.
  if (screen->itemIndex < slots) {
    screen->itemList[static_cast<size_t>(screen->itemIndex)]->SetPic(item);
    screen->itemIndex += 1;
  }
  return screen->itemIndex >= slots;
}

// An empty row gives 0 >= 0, hence true.
bool CarCutUI::IsAllFilled() {
  CarCutUI* screen = Inst.Get();
  return screen && screen->itemIndex >= static_cast<int>(screen->itemList.size());
}

void CarCutUI::SetPos(int index, const engine::Vector3& screenPoint, bool IsClear) {
  if (CarCutUI* screen = Inst.Get()) screen->Trail().SetPos(index, screenPoint, IsClear);
}

void CarCutUI::SetWrongLine() {
  if (CarCutUI* screen = Inst.Get()) screen->Trail().SetWrong();
}

void CarCutUI::HideLine() {
  if (CarCutUI* screen = Inst.Get()) screen->Trail().Hide();
}

bool CarCutUI::IsShowFingerHelp() {
  CarCutUI* screen = Inst.Get();
  return screen && screen->ShowFingerHelp;
}

void CarCutUI::HideFingerHelp() {
  if (CarCutUI* screen = Inst.Get()) screen->ShowFingerHelp = false;
}

}  // namespace game
