#include "game/progression/MoneyEffectUi.h"

#include "game/core/KvUtils.h"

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

}  // namespace game
