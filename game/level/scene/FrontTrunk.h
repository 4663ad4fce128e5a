#pragma once
// The hood of the car at the barrier, with the refuel and engine-repair props under it. The
// opening and the hood games build on this; the scene picks the current car's hood.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Car;

class FrontTrunk : public engine::Component {
 public:
  ENGINE_COMPONENT(FrontTrunk, void)
  static void Describe(engine::TypeBuilder<FrontTrunk>& t);

  // The hood of the car at the barrier; none when that car has none.
  static engine::Handle<FrontTrunk> Inst;

  int gameNumber = 0;

  // Picks the first hood on the car (none when it has none).
  static void SetMainTrunk(Car* car);
  static void CloseAllGame();
  static void GameFinish();
  // Closes the hood once its check has passed.
  static void FinishAction();
  // The outline that tells the hood can be tapped, on cars whose driver has a hood check.
  static void SetOutlieVisible(bool able);
  bool outlineShown = false;
};

}  // namespace game
