#include "game/sdk/InterstitialTips.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/KvUtils.h"

namespace game {

engine::Handle<InterstitialTips> InterstitialTips::Inst;

InterstitialTips* InterstitialTips::Create() {
  if (InterstitialTips* t = Inst.Get()) return t;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* go = KvUtils::Instantiate("UI/InterstitialTips", canvas ? canvas->transform() : nullptr);
  if (!go) return nullptr;
  Inst = go->AddComponent<InterstitialTips>();
  return Inst.Get();
}

void InterstitialTips::ShowTips(float time) {
  InterstitialTips* t = Inst.Get();
  if (!t || t->showing) return;
  t->MaxTime = time;
  t->nowTime = time;
  t->showing = true;
}

void InterstitialTips::HideTips() {
  if (InterstitialTips* t = Inst.Get()) t->showing = false;
}

void InterstitialTips::Close() {
  if (InterstitialTips* t = Inst.Get()) engine::Object::Destroy(t->gameObject());
  Inst = nullptr;
}

void InterstitialTips::Update() {
  if (!showing) return;
  nowTime = std::max(0.0f, nowTime - engine::Time::deltaTime());
}

}  // namespace game
