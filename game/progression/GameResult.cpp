#include "game/progression/GameResult.h"

#include "engine/core/GameObject.h"
#include "game/core/KvUtils.h"

namespace game {

engine::Handle<GameResult> GameResult::Inst;

GameResult* GameResult::Create(bool iswin) {
  if (GameResult* open = Inst.Get()) return open;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* go = KvUtils::Instantiate("UI/GameResult", canvas ? canvas->transform() : nullptr);
  // Until the screen's template exists the verdict is still recorded on a bare object.
  if (!go) go = engine::GameObject::Create("GameResult", canvas ? canvas->transform() : nullptr);
  auto* screen = go->AddComponent<GameResult>();
  screen->iswin = iswin;
  Inst = screen;
  return screen;
}

}  // namespace game
