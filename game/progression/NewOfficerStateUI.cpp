/*
 * Fills the rank card from the saved rank when it starts, and closes it once, whether by the mask,
 * the close button or the static Close. Opening and shrinking are left to OfficerCard.
 */
#include "game/progression/NewOfficerStateUI.h"

#include <string>

#include "game/core/OfficerStateTemplate.h"
#include "game/core/UserData.h"
#include "game/progression/OfficerCard.h"

namespace game {

void NewOfficerStateUI::Start() {
  pop_ = OfficerCard::Open(vqmask_Button(), vqclose(), vqbgTransform());
  OfficerCard::BindClose({vqmask_Button(), vqclose_Button()}, Guard([this] { BeginClose(); }));

  // A rank beyond the table shows the highest one; a broken save below 1 shows the first.
  const int k = OfficerCard::TableRank(UserData::officerStateLevel.GetInt());
  // Ranks count from 1 and the array from 0, so rank 1 reads 171001. The rank table must not
  // outgrow the array's eight keys.
  if (Text* t = vqrank_Text()) t->SetText(Common::GetString(officerLevelCode[static_cast<size_t>(k - 1)]));
  if (Text* t = vqpay_Text())
    if (const OfficerStateTemplate* row = OfficerStateTemplate::Tem(k)) t->SetText("$" + std::to_string(row->salary));
}

void NewOfficerStateUI::Close() {
  if (NewOfficerStateUI* ui = Inst.Get()) ui->BeginClose();
}

void NewOfficerStateUI::BeginClose() {
  if (closing_) return;
  closing_ = true;
  // The pop-in is stopped before Shut starts, so two scale moves never pull at the card together.
  pop_.Kill();
  OfficerCard::Shut(this, vqmask_Button(), vqclose(), vqbgTransform());
}

}  // namespace game
