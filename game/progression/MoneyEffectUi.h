#pragma once
// The flying-money overlay through which money rewards are credited.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace game {

class MoneyEffectUi : public engine::Component {
 public:
  ENGINE_COMPONENT(MoneyEffectUi, void)
  static void Describe(engine::TypeBuilder<MoneyEffectUi>&) {}

  static engine::Handle<MoneyEffectUi> Inst;
  // Made once and kept across levels.
  static MoneyEffectUi* Create();
  // Credits `money` with the flying-coins feedback: the money is added after 1 s and
  // `finishCall` runs after 2.5 s. A call while an effect is showing, or before the overlay
  // exists, is dropped whole.
  static void Play(int money, ED_Void finishCall = nullptr);

 private:
  double lastPlay_ = -1e9;
};

}  // namespace game
