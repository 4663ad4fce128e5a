#include "game/progression/MoneyEffectUi.h"

#include "engine/core/Engine.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvUtils.h"
#include "game/core/UserData.h"

namespace game {

engine::Handle<MoneyEffectUi> MoneyEffectUi::Inst;

MoneyEffectUi* MoneyEffectUi::Create() {
  if (MoneyEffectUi* e = Inst.Get()) return e;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* go = KvUtils::Instantiate("UI/MoneyEffectUi", canvas ? canvas->transform() : nullptr);
  if (!go) return nullptr;
  Inst = go->AddComponent<MoneyEffectUi>();
  return Inst.Get();
}

void MoneyEffectUi::Play(int money, ED_Void finishCall) {
  MoneyEffectUi* effect = Inst.Get();
  if (!effect) return;
  const double now = engine::Engine::Current().time().time;
  if (now - effect->lastPlay_ < 2.5) return;
  effect->lastPlay_ = now;
  engine::Handle<engine::Object> owner(effect);
  DelayDoSomeThing::DoThing(1.0f, [money] { UserData::money.AddValue(money); }, owner);
  if (finishCall) DelayDoSomeThing::DoThing(2.5f, finishCall, owner);
}

}  // namespace game
