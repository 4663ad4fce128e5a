#include "game/core/TipsUI.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/Api.h"
#include "game/core/DelayDoSomeThing.h"

namespace game {

void TipsUI::ShowTips(const std::string& code) {
  TipsUI* tips = Inst.Get();
  if (!tips) tips = Create();
  if (!tips) return;
  tips->list.push_back(code);
  engine::GameObject* bg = tips->vqbg();
  if (bg && !bg->activeSelf()) tips->DoShowTips();
}

void TipsUI::DoShowTips() {
  if (list.empty()) return;
  engine::GameObject* bg = vqbg();
  if (!bg) return;
  if (CanvasGroup* group = vqbg_CanvasGroup()) group->alpha = 0;
  bg->SetActive(true);
  const std::string code = list.front();
  list.pop_front();
  if (Text* text = vqText_Text()) text->SetText(Common::GetString(code));
  fade_ = Api::ValueToValue(
      0.0f, 1.0f, kFadeTime, 0,
      Guard([this](float a) {
        if (CanvasGroup* group = vqbg_CanvasGroup()) group->alpha = a;
      }),
      Guard([this] { StartHold(); }), engine::Ease::Linear, true);
}

void TipsUI::StartHold() {
  holding_ = true;
  holdUntil_ = engine::Time::time() + kHoldTime;
  // The toast is the requester, so a hold never reaches a toast screen that has gone.
  hold_ = DelayDoSomeThing::DoThing(kHoldTime, Guard([this] { EndHold(); }), engine::Handle<engine::Object>(this));
  holdOnRunner_ = static_cast<bool>(hold_);
  // Without a runner the toast times itself; otherwise the box and the queue would stay forever.
  if (!holdOnRunner_) hold_ = StartRoutine(Hold(kHoldTime));
}

// A routine of the toast's own: it ends with the toast.
engine::Routine TipsUI::Hold(float seconds) {
  co_await engine::Wait(seconds);
  EndHold();
}

void TipsUI::Update() {
  if (!holding_ || !holdOnRunner_) return;
  // A runner that went (or was switched off) during the hold drops its calls: take the rest over.
  DelayDoSomeThing* runner = DelayDoSomeThing::Inst.Get();
  if (runner && runner->isActiveAndEnabled()) return;
  holdOnRunner_ = false;
  const float rest = std::max(0.0f, static_cast<float>(holdUntil_ - engine::Time::time()));
  hold_ = StartRoutine(Hold(rest));
}

void TipsUI::EndHold() {
  if (!holding_) return;
  holding_ = false;
  holdOnRunner_ = false;
  hold_ = {};
  if (engine::GameObject* bg = vqbg()) bg->SetActive(false);
  DoShowTips();
}

void TipsUI::OnClose() {
  fade_.Kill();
  if (holdOnRunner_) DelayDoSomeThing::StopDoThing(hold_);
  holding_ = false;
  holdOnRunner_ = false;
}

}  // namespace game
