/*
 * Reads two side markers once, in Awake, and answers static queries about the road's x range from
 * them. Moving a marker later changes nothing.
 */
#include "game/minigames/rungame/PosLimit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace game {

ENGINE_STATIC(PosLimit::Inst);

void PosLimit::Describe(engine::TypeBuilder<PosLimit>& t) {
  t.Field("leftPos", &PosLimit::leftPos).Field("rightPos", &PosLimit::rightPos);
}

void PosLimit::Awake() {
  Inst = this;
  engine::Transform* l = leftPos.Get();
  engine::Transform* r = rightPos.Get();
  // With a marker unset the limits stay 0, and CheakPos then returns 0 for every x.
  if (!l || !r) {
    engine::Log::Error("PosLimit: ", gameObject()->name(), " needs both leftPos and rightPos");
    return;
  }
  leftLimit = l->position().x;
  rightLimit = r->position().x;
  // Markers set the wrong way round still bound the same road.
  if (leftLimit > rightLimit) std::swap(leftLimit, rightLimit);
  dis = rightLimit - leftLimit;
}

float PosLimit::GetDis() {
  PosLimit* p = Inst.Get();
  return p ? p->dis : 0.0f;
}

float PosLimit::CheakPos(float x) {
  PosLimit* p = Inst.Get();
  // With limits of -4 and 4, 5.5 becomes 4 and 1 stays 1. The clamp needs the lower limit first,
  // which the swap in Awake provides.
  return p ? std::clamp(x, p->leftLimit, p->rightLimit) : 0.0f;
}

}  // namespace game
