/*
 * Runs the search screen through static calls that act on the open instance and do nothing without
 * one. SetItem lays out one slot per hidden thing, ShowProgress picks the single thing being
 * worked on, and SetProgress grows the bar until the time is long enough, then hides the thing and
 * sends its picture to the next slot. Each landing calls CheakFinish, which compares searchIndex
 * with the slot count and starts the closing routine once.
 */
#include "game/minigames/search/SearchUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/level/scene/Peaple.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void SearchUI::Describe(engine::TypeBuilder<SearchUI>& t) {
  t.Field("searchIndex", &SearchUI::searchIndex).Field("chooseitem", &SearchUI::chooseitem);
}

SearchUI* SearchUI::Create() { return ScreenBase::Create(); }

void SearchUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  if (RectTransform* clip = vqprogresssmask_RectTransform()) {
    // The clip's full size is read before SetBarWidth overwrites its width; progressWidth then
    // keeps the full width while progressSize.x follows the bar.
    progressSize = clip->sizeDelta();
    progressWidth = progressSize.x;
  }
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SearchStart);
}

void SearchUI::Update() {
  engine::GameObject* h = vqhelp();
  if (h && h->activeSelf() && engine::Input::GetMouseButtonDown(0)) {
    h->SetActive(false);
    if (engine::GameObject* bg = vqtextbg()) bg->SetActive(false);
  }
}

void SearchUI::SetItem(int num) {
  SearchUI* ui = Inst.Get();
  if (!ui) return;
  for (engine::GameObject* slot : SlotRowItem::CloneSlots(ui->vqitem(), num)) ui->itemList.emplace_back(slot);
  // A driver with nothing on him gives no slot to fill: the search is over as soon as it starts.
  if (ui->itemList.empty()) CheakFinish();
}

void SearchUI::ShowProgress(SearchItem* item) {
  SearchUI* ui = Inst.Get();
  // The first thing to ask keeps the bar; others are ignored until it is closed.
  if (!ui || !item || ui->chooseitem) return;
  ui->chooseitem = item;
  if (engine::GameObject* bar = ui->vqprogresss()) bar->SetActive(true);
  if (RectTransform* bar = ui->vqprogresss_RectTransform()) {
    engine::GameObject* cam = engine::GameObject::Find("UICamera");
    const engine::Vector2 at = Api::GetUGUIPosByWorldPos(cam ? cam->GetComponent<engine::Camera>() : nullptr,
                                                         ui->transform(), item->transform()->position() + ProgressOffset());
    bar->SetAnchoredPosition3D({at.x, at.y, 0});
  }
  ui->SetBarWidth(0);
}

void SearchUI::CloseProgress(SearchItem* item) {
  SearchUI* ui = Inst.Get();
  // Only the thing that holds the bar can close it; a call for another leaves it running.
  if (!ui || !item || ui->chooseitem.Get() != item) return;
  ui->chooseitem = nullptr;
  if (engine::GameObject* bar = ui->vqprogresss()) bar->SetActive(false);
}

void SearchUI::SetBarWidth(float width) {
  progressSize.x = width;
  if (RectTransform* clip = vqprogresssmask_RectTransform()) clip->SetSizeDelta(progressSize);
}

// Whichever timer passes the threshold first takes the chosen thing; with none chosen it waits
// for the lens's next test to choose it.
void SearchUI::SetProgress(float time) {
  SearchUI* ui = Inst.Get();
  if (!ui) return;
  SearchItem* found = ui->chooseitem.Get();
  if (time <= PrgressTime) {
    // The time serves directly as the fraction because PrgressTime is 1: a 200-unit bar at 0.25 s
    // is 50 wide. Another threshold would need a division here.
    ui->SetBarWidth(ui->progressWidth * time);
    return;
  }
  if (!found) return;
  Common::PlaySoundEffect("Common:Right");
  found->gameObject()->SetActive(false);
  if (ui->searchIndex < static_cast<int>(ui->itemList.size()))
    ui->itemList[static_cast<size_t>(ui->searchIndex)].SetPic(found);
  // With three slots the third find makes this 3, which is what lets CheakFinish pass.
  ui->searchIndex += 1;
  CloseProgress(found);
}

void SearchUI::CheakFinish() {
  SearchUI* ui = Inst.Get();
  if (!ui || ui->finishing || ui->searchIndex < static_cast<int>(ui->itemList.size())) return;
  // Keeps a further call during FinishDelay from starting the routine again.
  ui->finishing = true;
  ui->StartRoutine(ui->DoFinish());
}

engine::Routine SearchUI::DoFinish() {
  co_await engine::Wait(FinishDelay);
  LevelUI::SetCarTargetVisible(true);
  LevelUI::SetSpecialTarget(SpecialTargetColor());
  Magnifying::SetVisible(false);
  LevelUI::ShowNomalChooseButton();
  Peaple::SetDriverTerrified();
  SearchUI::Close();
}

void SearchUI::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SearchEnd); }

}  // namespace game
