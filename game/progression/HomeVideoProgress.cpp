/*
 * Fills a ring while a collider stands in the pad's trigger, requests a rewarded video when the
 * ring is full and pays the reward from the table row of the saved step. Start connects it to
 * changes of that step and to the video's ready state. The trigger methods start and reset the
 * count, Update advances it, and VideoSuccess pays and raises the step, which refreshes the texts
 * through the listener.
 */
#include "game/progression/HomeVideoProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/HomeVideoTemplate.h"
#include "game/core/UserData.h"
#include "game/progression/HomeTool.h"
#include "game/progression/MoneyEffectUi.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

namespace {
constexpr const char* kListener = "HomeVideoProgress";
}

void HomeVideoProgress::Describe(engine::TypeBuilder<HomeVideoProgress>& t) {
  t.Field("progressBg", &HomeVideoProgress::progressBg)
      .Field("progressContent", &HomeVideoProgress::progressContent)
      .Field("value", &HomeVideoProgress::value)
      .Field("signText", &HomeVideoProgress::signText)
      .Field("videoIcon", &HomeVideoProgress::videoIcon)
      .Field("videoConnect", &HomeVideoProgress::videoConnect)
      .Field("CanVideo", &HomeVideoProgress::CanVideo)
      .Field("IsStayTrigger", &HomeVideoProgress::IsStayTrigger)
      .Field("per", &HomeVideoProgress::per);
}

void HomeVideoProgress::SetHomeTool(HomeTool* owner) { tool = owner; }

void HomeVideoProgress::Start() {
  // Keeps a second call from registering the callbacks twice. The same flag tells OnDestroy
  // whether there is a callback to remove.
  if (setUp_) return;
  setUp_ = true;
  Listen(UserData::HomeMoneyVideoLevel.Changed(), &HomeVideoProgress::UpdateTemPlate);
  // UpdateTemPlate has to run before UpdateMoney, because it fetches the ring's material and
  // UpdateMoney does nothing without one.
  UpdateTemPlate();
  UpdateMoney();
  QuorvaneHelper::AddRewardedVideoReadyCallBack(
      ReadyAction::Keyed(this, kListener, Guard([this](bool ready) { UpdateVideo(ready); })));
  // The pad begins in its waiting state, overriding CanVideo's default of true, so standing on it
  // counts nothing until a ready callback arrives.
  UpdateVideo(false);
}

void HomeVideoProgress::OnDestroy() {
  if (!setUp_) return;
  // Uses the same owner and key as Start; the function itself plays no part, so null is passed.
  QuorvaneHelper::RemoveRewardedVideoReadyCallBack(ReadyAction::Keyed(this, kListener, nullptr));
}

void HomeVideoProgress::UpdateTemPlate() {
  if (engine::SpriteRenderer* ring = progressContent.Get()) progress = ring->material();
  const int step = UserData::HomeMoneyVideoLevel.GetInt();
  videoTemPlate = HomeVideoTemplate::Tem(std::to_string(step));
  if (!videoTemPlate) return;
  if (engine::TextMesh* v = value.Get()) v->text = std::to_string(videoTemPlate->money);
  if (engine::TextMesh* s = signText.Get()) s->text = std::to_string(videoTemPlate->signValue) + "%";
}

void HomeVideoProgress::UpdateVideo(bool IsReady) {
  engine::Log::Info(std::string("<color=red>UpdateButton:") + (IsReady ? "True" : "False") + "," +
                    gameObject()->name() + "</color>");
  if (engine::GameObject* icon = videoIcon.Get()) icon->SetActive(IsReady);
  if (engine::GameObject* wait = videoConnect.Get()) wait->SetActive(!IsReady);
  CanVideo = IsReady;
}

void HomeVideoProgress::UpdateMoney() {
  // The arc runs opposite to the progress: per 0 writes 360, 0.25 writes 270 and 1 writes 0.
  if (progress) progress->SetFloat("_Arc2", 360.0f * (1.0f - std::clamp(per, 0.0f, 1.0f)));
}

void HomeVideoProgress::OnTriggerEnter(engine::Collider*) {
  time = 0;
  per = 0;
  IsStayTrigger = true;
}

void HomeVideoProgress::OnTriggerExit(engine::Collider*) { DoTriggerExitLogic(); }

void HomeVideoProgress::DoTriggerExitLogic() {
  IsStayTrigger = false;
  time = 0;
  per = 0;
  UpdateMoney();
}

void HomeVideoProgress::Update() {
  // After a request per holds exactly 1, so one stay asks for at most one video; leaving or
  // entering again resets it. If the video becomes unavailable midway, time is kept and the count
  // goes on from there.
  if (!IsStayTrigger || per == 1.0f || !CanVideo) return;
  time += engine::Time::deltaTime();
  per = time / GapTime;
  if (per > 1.0f) {
    per = 1.0f;
    QuorvaneHelper::ShowRewardedVideo(QuorvaneHelper::RewardedVideoName::Extra_Cash,
                                      Guard([this] { VideoSuccess(); }));
  }
  UpdateMoney();
}

void HomeVideoProgress::VideoSuccess() {
  const int step = UserData::HomeMoneyVideoLevel.GetInt();
  if (const HomeVideoTemplate* row = HomeVideoTemplate::Tem(std::to_string(step))) MoneyEffectUi::Play(row->money);
  const int rows = static_cast<int>(HomeVideoTemplate::Dic().size());
  // Stops at the last row: with 5 rows, step 5 is paid again each time and never becomes 6.
  if (step < rows) UserData::HomeMoneyVideoLevel.SetValue(step + 1);
}

}  // namespace game
