/*
 * Shows the player's rank with progress to the next one, and the salary with progress through the
 * current pay period. Start measures the bars at full size first, then ShowRank and ShowIncome cut
 * them down by resizing their masks. Closing goes through BeginClose, whether by a button or by
 * the static Close.
 */
#include "game/progression/OfficerStateUI.h"

#include <algorithm>
#include <string>

#include "game/core/GameManger.h"
#include "game/core/OfficerStateTemplate.h"
#include "game/core/UserData.h"
#include "game/progression/OfficerCard.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void OfficerStateUI::Describe(engine::TypeBuilder<OfficerStateUI>& t) {
  t.Field("maxProgressWidth", &OfficerStateUI::maxProgressWidth);
}

void OfficerStateUI::Start() {
  pop_ = OfficerCard::Open(vqmask_Button(), vqclose(), vqbgTransform());
  OfficerCard::BindClose({vqmask_Button(), vqclose_Button()}, Guard([this] { BeginClose(); }));
  // The mask's laid-out width is taken as a full bar, so it must be read before ShowRank shrinks
  // it. The income bar is scaled by this width too and keeps only its own height.
  if (RectTransform* clip = vqlevelProgressMask_RectTransform()) {
    levelProgressSize = clip->sizeDelta();
    maxProgressWidth = levelProgressSize.x;
  }
  if (RectTransform* clip = vqincomeMask_RectTransform()) incomeProgressSize = clip->sizeDelta();
  ShowRank();
  ShowIncome();
}

void OfficerStateUI::ShowRank() {
  const int r = UserData::officerStateLevel.GetInt();
  if (Text* t = vqlevel_Text()) t->SetText(std::to_string(r));
  // At the top rank there is no next row to measure against, so the bar stays at its laid-out full
  // width.
  if (UserData::IsMAXOfficerStateLevel(r)) {
    if (Text* t = vqlevelProgressValue_Text()) t->SetText(Common::GetString("@1067"));
    return;
  }
  const int k = OfficerCard::TableRank(r);
  const OfficerStateTemplate* current = OfficerStateTemplate::Tem(k);
  const OfficerStateTemplate* next = OfficerStateTemplate::Tem(k + 1);
  if (!current || !next) return;
  if (Text* t = vqlevelProgressValue_Text())
    t->SetText(Common::GetString("@1063") + " " + std::to_string(next->needLevel - 1000));
  const int span = next->needLevel - current->needLevel;
  const int left = next->needLevel - GameManger::LevelId;
  // A level outside the rank's span (the rank not raised yet, or raised ahead) fills the bar
  // or empties it, never past its frame.
  const float share = span > 0 ? std::clamp(1.0f - static_cast<float>(left) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
  if (RectTransform* clip = vqlevelProgressMask_RectTransform())
    clip->SetSizeDelta({maxProgressWidth * share, levelProgressSize.y});
}

void OfficerStateUI::ShowIncome() {
  const OfficerStateTemplate* row = OfficerStateTemplate::Tem(OfficerCard::TableRank(UserData::officerStateLevel.GetInt()));
  if (Text* t = vqincome_Text()) t->SetText(Common::GetString("@1066", row ? row->salary : 0));
  const int d = GameManger::GetDay();
  // Days passed in the current period, from 0 to kPayWeek - 1. The second modulo is for days below
  // 1, where C++ gives a negative remainder: day 0 yields kPayWeek - 1.
  const int c = ((d - 1) % kPayWeek + kPayWeek) % kPayWeek;
  if (Text* t = vqincomeProgressValue_Text())
    t->SetText(Common::GetString("@1063") + " " + std::to_string(d - c + kPayWeek - 1));
  if (RectTransform* clip = vqincomeMask_RectTransform())
    clip->SetSizeDelta({static_cast<float>(c + 1) / kPayWeek * maxProgressWidth, incomeProgressSize.y});
}

void OfficerStateUI::Close() {
  if (OfficerStateUI* ui = Inst.Get()) ui->BeginClose();
}

void OfficerStateUI::BeginClose() {
  // A second tap, or Close during the shrink, must not start another Shut on the same screen.
  if (closing_) return;
  closing_ = true;
  pop_.Kill();
  OfficerCard::Shut(this, vqmask_Button(), vqclose(), vqbgTransform());
}

}  // namespace game
