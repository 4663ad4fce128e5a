#include "game/core/LoadingUI.h"

#include "engine/core/GameObject.h"
#include "game/core/GameScene.h"
#include "game/core/KvUtils.h"

namespace game {

engine::Handle<LoadingUI> LoadingUI::Inst;

LoadingUI* LoadingUI::Create() {
  if (LoadingUI* l = Inst.Get()) return l;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* go = KvUtils::Instantiate("UI/LoadingUI", canvas ? canvas->transform() : nullptr);
  if (!go) return nullptr;
  Inst = go->AddComponent<LoadingUI>();
  return Inst.Get();
}

void LoadingUI::StartGame() {
  GameScene::DoStartGame();
  if (LoadingUI* l = Inst.Get()) engine::Object::Destroy(l->gameObject());
}

}  // namespace game
