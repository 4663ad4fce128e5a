/*
 * Shows a countdown badge: ShowTips stores the length and switches the background on, and Update
 * counts down for as long as that node is active. The node's active state is the only running
 * flag, so HideTips stops the count by hiding it.
 */
#include "game/sdk/InterstitialTips.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/TypeBuilder.h"
#include "engine/time/Time.h"

namespace game {

void InterstitialTips::Describe(engine::TypeBuilder<InterstitialTips>& t) {
  t.Field("MaxTime", &InterstitialTips::MaxTime).Field("nowTime", &InterstitialTips::nowTime);
}

std::string InterstitialTips::SecondsText(float seconds) {
  std::ostringstream s;
  s << seconds;
  return s.str();
}

bool InterstitialTips::Counting() {
  engine::GameObject* bg = vqbg();
  return bg && bg->activeSelf();
}

void InterstitialTips::ShowTips(float time) {
  InterstitialTips* t = Inst.Get();
  if (!t || t->Counting()) return;
  engine::GameObject* bg = t->vqbg();
  if (!bg) return;
  t->MaxTime = time;
  bg->SetActive(true);
  if (Text* value = t->vqvalue_Text()) value->SetText(SecondsText(time));
  t->nowTime = time;
  if (Image* ring = t->vqyuan_Image()) ring->SetFillAmount(0);
}

void InterstitialTips::HideTips() {
  if (InterstitialTips* t = Inst.Get())
    if (engine::GameObject* bg = t->vqbg()) bg->SetActive(false);
}

void InterstitialTips::Update() {
  if (!Counting()) return;
  nowTime = std::max(0.0f, nowTime - engine::Time::deltaTime());
  // Rounding up keeps 1 on show until the time is used up: 2.25 left of 3 reads as 3, with the
  // ring a quarter full. At 0 the badge stays until HideTips.
  if (Text* value = vqvalue_Text()) value->SetText(std::to_string(static_cast<int>(std::ceil(nowTime))));
  // A zero-length countdown shows a full ring rather than dividing by zero.
  const float filled = MaxTime > 0 ? 1 - nowTime / MaxTime : 1.0f;
  if (Image* ring = vqyuan_Image()) ring->SetFillAmount(filled);
}

}  // namespace game
