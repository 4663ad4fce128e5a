#pragma once
// The result screen that ends every level; the first verdict of a level stands.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GameResult : public engine::Component {
 public:
  ENGINE_COMPONENT(GameResult, void)
  static void Describe(engine::TypeBuilder<GameResult>& t) { t.Field("iswin", &GameResult::iswin); }

  static engine::Handle<GameResult> Inst;
  // Opens the result screen when none is open; otherwise returns the open one unchanged.
  static GameResult* Create(bool iswin);

  bool iswin = false;
};

}  // namespace game
