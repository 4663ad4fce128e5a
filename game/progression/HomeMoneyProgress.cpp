/*
 * Sells a piece of furniture in small payments while something stands on the pad. SetMoney ties
 * the pad to its tool and loads what is still due; the trigger callbacks then start and stop a
 * timer that Update runs through two phases, waiting and paying. PayStep stores the remainder
 * after each payment, so a part-paid piece keeps its progress when the officer walks off. The last
 * payment hands over to the tool's unlock.
 */
#include "game/progression/HomeMoneyProgress.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"
#include "game/core/UserData.h"
#include "game/progression/Home.h"
#include "game/progression/HomeTool.h"
#include "game/progression/Room.h"

namespace game {

void HomeMoneyProgress::Describe(engine::TypeBuilder<HomeMoneyProgress>& t) {
  t.Field("progressBg", &HomeMoneyProgress::progressBg)
      .Field("progressContent", &HomeMoneyProgress::progressContent)
      .Field("icon", &HomeMoneyProgress::icon)
      .Field("value", &HomeMoneyProgress::value)
      .Field("ToolName", &HomeMoneyProgress::ToolName)
      .Field("boxCollider", &HomeMoneyProgress::boxCollider)
      .Field("NeedMoney", &HomeMoneyProgress::NeedMoney)
      .Field("IsStayTrigger", &HomeMoneyProgress::IsStayTrigger)
      .Field("IsCosting", &HomeMoneyProgress::IsCosting);
}

void HomeMoneyProgress::SetMoney(HomeTool* owner) {
  if (!owner) return;
  if (engine::SpriteRenderer* ring = progressContent.Get()) progress = ring->material();
  tool = owner;
  // 5 % of the price, truncated; at least 1, so a cheap piece is still paid off.
  perCostMoney = std::max(1, static_cast<int>(static_cast<float>(owner->CostMoney) * 0.05f));
  // Both ids go into the key, so pieces with the same id in different rooms keep separate
  // remainders: room 2, tool 5 uses "HomeToolMoney_2_5".
  const int roomId = owner->room ? owner->room->Id_ : 0;
  HomeToolMoney = DataHelp("HomeToolMoney_" + std::to_string(roomId) + "_" + std::to_string(owner->Id_), owner->CostMoney);
  NeedMoney = HomeToolMoney.GetInt();
  if (engine::SpriteRenderer* i = icon.Get()) i->sprite = "HomeIcon/" + std::to_string(owner->iconId);
  if (engine::TextMesh* n = ToolName.Get()) n->text = Common::GetString("@" + std::to_string(owner->nameKey));
  Redraw();
}

void HomeMoneyProgress::Redraw() {
  if (engine::TextMesh* v = value.Get()) v->text = std::to_string(NeedMoney);
  if (!progress) return;
  const int cost = tool ? tool->CostMoney : 0;
  // The ring shows what is still due: 50 of 200 gives 0.25, a 90 degree arc. A price of 0 gives 0
  // instead of a division by zero.
  const float per = cost > 0 ? std::clamp(static_cast<float>(NeedMoney) / static_cast<float>(cost), 0.0f, 1.0f) : 0.0f;
  progress->SetFloat(kArc, 360.0f * per);
}

void HomeMoneyProgress::OnTriggerEnter(engine::Collider*) {
  time = 0;
  IsStayTrigger = true;
}

void HomeMoneyProgress::OnTriggerExit(engine::Collider*) { DoTriggerExitLogic(); }

void HomeMoneyProgress::DoTriggerExitLogic() {
  IsStayTrigger = false;
  IsCosting = false;
}

void HomeMoneyProgress::Update() {
  const float dt = engine::Time::deltaTime();
  if (IsStayTrigger) {
    time += dt;
    if (time >= StayTimeGap) {
      IsStayTrigger = false;
      IsCosting = true;
      // Time beyond the wait counts towards the first payment. Update makes at most one payment a
      // frame.
      time -= StayTimeGap;
    }
  } else if (IsCosting) {
    time += dt;
    if (time >= CostTimeGap) {
      time -= CostTimeGap;
      PayStep();
    }
  }
}

void HomeMoneyProgress::PayStep() {
  // Nothing left due (the last step was saved but the purchase was not): finish at once.
  if (NeedMoney <= 0) return Finish();
  costMoney = std::min(NeedMoney, perCostMoney);
  const int balance = UserData::money.GetInt();
  // A short balance is spent to the end: with a step of 12 and 5 left, 5 is paid. At 0 the step
  // ends but IsCosting stays set, so paying goes on once money comes in.
  if (balance < costMoney) costMoney = balance;
  if (costMoney <= 0) return;
  if (!UserData::money.Cost(costMoney)) return;
  Home::CreateMoneyEffect(transform());
  NeedMoney -= costMoney;
  HomeToolMoney.SetValue(NeedMoney);
  Redraw();
  if (NeedMoney <= 0) Finish();
}

void HomeMoneyProgress::Finish() {
  IsCosting = false;
  if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
  if (HomeTool* t = tool.Get()) t->DoUnLockEffect();
}

}  // namespace game
