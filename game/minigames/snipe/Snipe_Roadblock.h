#pragma once
// The roadblock a sniper day's driver rams.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Snipe_Roadblock : public engine::Component {
 public:
  ENGINE_COMPONENT(Snipe_Roadblock, void)
  static void Describe(engine::TypeBuilder<Snipe_Roadblock>&) {}

  static inline engine::Handle<Snipe_Roadblock> Inst;
  static engine::Vector3 GetPos();
  static void AddForce();
  static void StopFall();
};

}  // namespace game
