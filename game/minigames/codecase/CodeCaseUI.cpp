/*
 * Fills the code screen with digit slots and passes the wheels' readings to them. SetNumber
 * appends, so it must be called in wheel order; SetResult later picks the slot by that same index.
 * The level's car target is hidden from Awake until OnClose.
 */
#include "game/minigames/codecase/CodeCaseUI.h"

#include <string>

#include "engine/core/ObjectCloner.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/codecase/CodeCaseUI_Item.h"

namespace game {

CodeCaseUI::CodeCaseUI() = default;
CodeCaseUI::~CodeCaseUI() = default;

CodeCaseUI* CodeCaseUI::Create() { return ScreenBase::Create(); }

void CodeCaseUI::Awake() { LevelUI::SetCarTargetVisible(false); }

void CodeCaseUI::OnClose() { LevelUI::SetCarTargetVisible(true); }

void CodeCaseUI::SetNumber(int num) {
  CodeCaseUI* ui = Inst.Get();
  engine::GameObject* tpl = ui ? ui->vqitem() : nullptr;
  if (!tpl) return;
  engine::GameObject* copy = engine::ObjectCloner::Clone(tpl, tpl->transform()->parent());
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  // Each slot by its wheel ("item1" for the first), for whoever reads the screen.
  copy->SetName("item" + std::to_string(ui->list.size() + 1));
  auto slot = std::make_unique<CodeCaseUI_Item>(copy);
  slot->SetNumber(num);
  ui->list.push_back(std::move(slot));
}

void CodeCaseUI::SetResult(int index, int number) {
  CodeCaseUI* ui = Inst.Get();
  // A reading that comes without an open screen, or for a slot not yet added, is dropped.
  if (!ui || index < 0 || index >= static_cast<int>(ui->list.size())) return;
  ui->list[static_cast<size_t>(index)]->Cheak(number);
}

}  // namespace game
