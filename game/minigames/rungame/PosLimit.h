#pragma once
// The road's side limits: the police car is never steered past them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PosLimit : public engine::Component {
 public:
  ENGINE_COMPONENT(PosLimit, void)
  static void Describe(engine::TypeBuilder<PosLimit>& t);

  static inline engine::Handle<PosLimit> Inst;
  engine::Handle<engine::Transform> leftPos;
  engine::Handle<engine::Transform> rightPos;
  float dis = 0;
  float leftLimit = 0;
  float rightLimit = 0;

  // The road's width, 0 without limits.
  static float GetDis();
  // x kept on the road (0 without limits).
  static float CheakPos(float x);

 protected:
  void Awake() override;
};

}  // namespace game
