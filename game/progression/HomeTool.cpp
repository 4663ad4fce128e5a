/*
 * Takes a piece of furniture from hidden, through on sale, to bought by switching its pad and
 * model on and off. SetRoomId must come first, since it binds the room and prepares the pad. Once
 * the price is paid the pad calls DoUnLockEffect, which shows the model, plays the effects,
 * reports the purchase to the room and asks it for new pads.
 */
#include "game/progression/HomeTool.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/EffectManager.h"
#include "game/progression/HomeMoneyProgress.h"
#include "game/progression/HomeVideoProgress.h"
#include "game/progression/Room.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void HomeTool::Describe(engine::TypeBuilder<HomeTool>& t) {
  t.Field("Id", &HomeTool::Id_)
      .Field("NeedId", &HomeTool::NeedId)
      .Field("IsHideNeedId", &HomeTool::IsHideNeedId)
      .Field("CostMoney", &HomeTool::CostMoney)
      .Field("iconId", &HomeTool::iconId)
      .Field("nameKey", &HomeTool::nameKey)
      .Field("item", &HomeTool::item)
      .Field("unlockHideItem", &HomeTool::unlockHideItem)
      .Field("progress", &HomeTool::progress)
      .Field("viodeProgress", &HomeTool::viodeProgress)
      .Field("unlockEffect", &HomeTool::unlockEffect)
      .Field("smokeList", &HomeTool::smokeList)
      .Field("starList", &HomeTool::starList);
}

void HomeTool::SetRoomId(Room* owner) {
  room = owner;
  // SetMoney builds its save key from `room`, so the owner has to be stored first.
  if (HomeMoneyProgress* p = progress.Get()) p->SetMoney(this);
  if (HomeVideoProgress* v = viodeProgress.Get()) v->tool = this;
  Hide();
}

void HomeTool::Hide() { gameObject()->SetActive(false); }

void HomeTool::UnLockShow() {
  gameObject()->SetActive(true);
  if (HomeMoneyProgress* p = progress.Get()) p->gameObject()->SetActive(false);
  if (engine::GameObject* model = item.Get()) model->SetActive(true);
  HideNeed();
}

void HomeTool::LockShow() {
  gameObject()->SetActive(true);
  if (HomeMoneyProgress* p = progress.Get()) p->gameObject()->SetActive(true);
  if (engine::GameObject* model = item.Get()) model->SetActive(false);
}

// On sale means that the tool and its pad are active and the model is not; a tool without a pad
// never counts.
bool HomeTool::IsLockShow() const {
  HomeMoneyProgress* p = progress.Get();
  engine::GameObject* model = item.Get();
  return gameObject()->activeSelf() && p && p->gameObject()->activeSelf() && !(model && model->activeSelf());
}

// NeedId 0 marks the start of a chain. Otherwise the predecessor must be unlocked in the same
// room, and without a room the answer is false.
bool HomeTool::CanShowLock() const {
  if (NeedId == 0) return true;
  Room* r = room.Get();
  return r && r->ToolIsUnLock(NeedId);
}

void HomeTool::HideNeed() {
  if (IsHideNeedId)
    if (Room* r = room.Get()) r->HideTool(NeedId);
  if (engine::GameObject* hide = unlockHideItem.Get()) hide->SetActive(false);
}

void HomeTool::PlaySmokeEffect() {
  for (const auto& s : smokeList)
    if (engine::GameObject* go = s.Get()) go->SetActive(true);
}

void HomeTool::PlayStarEffect() {
  for (const auto& s : starList)
    if (engine::GameObject* go = s.Get()) go->SetActive(true);
}

void HomeTool::DoUnLockEffect() {
  UnLockShow();
  engine::Transform* model = item ? item->transform() : nullptr;
  // Normal pieces fall back to the shared smoke and stars when they have none of their own; walls
  // and floors play only their own lists.
  if (unlockEffect == UnlcokEffect::normal) {
    if (!smokeList.empty())
      PlaySmokeEffect();
    else if (model)
      EffectManager::ShowHomeSmoke(model);
    if (!starList.empty())
      PlayStarEffect();
    else if (model)
      EffectManager::ShowHomeStar(model);
  } else {
    PlaySmokeEffect();
    PlayStarEffect();
  }
  switch (unlockEffect) {
    case UnlcokEffect::normal: NormalEffect(); break;
    case UnlcokEffect::wall: WallEffect(); break;
    case UnlcokEffect::floor: FloorEffect(); break;
  }
  Room* r = room.Get();
  // The purchase is reported before the room is asked for more pads, so the room knows of it when
  // it chooses. With MaxShowNumber 3 and 2 still waiting, the request is for 1.
  if (r) r->AddUnLockTool(this);
  QuorvaneHelper::HomeToolUnlock(r ? r->Id_ : 0, Id_);
  if (r) r->ShowLockHomeTool(r->MaxShowNumber - r->GetWaitUnlockHomeToolNumber(), 0);
}

void HomeTool::NormalEffect() {
  engine::GameObject* model = item.Get();
  if (!model) return;
  engine::Transform* t = model->transform();
  const engine::Vector3 s = t->localScale();
  // The scale is read before it is zeroed, as it is the size the tween returns to.
  t->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(t, s, UnlockNormalTime).SetEase(engine::Ease::OutBack);
}

void HomeTool::WallEffect() { GrowAxis(1, UnlockWallEffectTime); }

void HomeTool::FloorEffect() { GrowAxis(0, UnlockFloorEffectTime); }

// UnLockShow has already hidden what this piece replaces, so it is switched back on here and
// hidden again by HideNeed at the end, or at once if there is no model to grow.
void HomeTool::GrowAxis(int axis, float time) {
  // The old model stays until the new one stands.
  if (IsHideNeedId)
    if (Room* r = room.Get()) r->ShowTool(NeedId);
  if (engine::GameObject* hide = unlockHideItem.Get()) hide->SetActive(true);
  engine::GameObject* model = item.Get();
  if (!model) return HideNeed();
  engine::Transform* t = model->transform();
  engine::Vector3 s = t->localScale();
  const float full = s[axis];
  // With axis 1 a scale of (2, 3, 1) starts at (2, 0, 1), and only y grows, back to 3.
  s[axis] = 0;
  t->SetLocalScale(s);
  engine::Handle<engine::Transform> th(t);
  engine::Tweens::Float(0.0f, full, time,
                        [th, axis](float v) {
                          if (engine::Transform* tr = th.Get()) {
                            engine::Vector3 cur = tr->localScale();
                            cur[axis] = v;
                            tr->SetLocalScale(cur);
                          }
                        })
      .SetEase(engine::Ease::OutBack)
      .SetTarget(t)
      .OnComplete(Guard([this] { HideNeed(); }));
}

// Stops both pads. Money already paid stays paid, while the video pad goes back to zero;
// UpdateMoney comes last so that it runs on the cleared values.
void HomeTool::DoTriggerExitLogic() {
  if (HomeMoneyProgress* p = progress.Get()) {
    p->IsStayTrigger = false;
    p->IsCosting = false;
  }
  if (HomeVideoProgress* v = viodeProgress.Get()) {
    v->IsStayTrigger = false;
    v->time = 0;
    v->per = 0;
    v->UpdateMoney();
  }
}

}  // namespace game
