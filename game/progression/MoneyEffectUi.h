#pragma once
// The flying-money overlay through which money rewards are credited.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MoneyEffectUi : public engine::Component {
 public:
  ENGINE_COMPONENT(MoneyEffectUi, void)
  static void Describe(engine::TypeBuilder<MoneyEffectUi>&) {}

  static engine::Handle<MoneyEffectUi> Inst;
  // Made once and kept across levels.
  static MoneyEffectUi* Create();
};

}  // namespace game
