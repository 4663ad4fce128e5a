/*
 * Start subscribes the button to readiness changes and then applies the current state; later
 * changes arrive through the same UpdateButton until the listener is removed, at the latest in
 * OnDestroy.
 */
#include "game/sdk/VideoButton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void VideoButton::Describe(engine::TypeBuilder<VideoButton>& t) {
  t.Field("icon", &VideoButton::icon)
      .Field("connect", &VideoButton::connect)
      .Field("button", &VideoButton::button)
      .Method("RemoveRewardedVideoListen", &VideoButton::RemoveRewardedVideoListen);
}

ReadyAction VideoButton::Listener() {
  // Adding and removing each build a new action, so the pair of this and "UpdateButton" must stay
  // identical for removal to find the entry.
  return ReadyAction::Keyed(this, "UpdateButton", Guard([this](bool ready) { UpdateButton(ready); }));
}

void VideoButton::Start() {
  // Replaces any button set through the described field.
  button = GetComponent<engine::Button>();
  QuorvaneHelper::AddRewardedVideoReadyCallBack(Listener());
  UpdateButton(QuorvaneHelper::RewardedVideoIsReady());
}

void VideoButton::UpdateButton(bool IsReady) {
  engine::Log::Info("<color=red>UpdateButton:", IsReady ? "True" : "False", ",", gameObject()->name(), "</color>");
  if (engine::GameObject* i = icon.Get()) i->SetActive(IsReady);
  if (engine::GameObject* c = connect.Get()) c->SetActive(!IsReady);
  if (engine::Button* b = button.Get()) b->SetInteractable(IsReady);
}

void VideoButton::RemoveRewardedVideoListen() { QuorvaneHelper::RemoveRewardedVideoReadyCallBack(Listener()); }

void VideoButton::OnDestroy() { RemoveRewardedVideoListen(); }

}  // namespace game
