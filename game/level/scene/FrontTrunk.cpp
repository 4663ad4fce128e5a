#include "game/level/scene/FrontTrunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Peaple.h"

namespace game {

void FrontTrunk::Describe(engine::TypeBuilder<FrontTrunk>& t) {
  t.Field("gameNumber", &FrontTrunk::gameNumber).Field("outlineShown", &FrontTrunk::outlineShown);
}

engine::Handle<FrontTrunk> FrontTrunk::Inst;
ENGINE_STATIC(FrontTrunk::Inst);

void FrontTrunk::SetMainTrunk(Car* car) {
  Inst = car ? car->gameObject()->GetComponentInChildren<FrontTrunk>(false) : nullptr;
}

void FrontTrunk::CloseAllGame() {}

void FrontTrunk::GameFinish() {
  if (FrontTrunk* f = Inst.Get()) f->gameNumber -= 1;
}

void FrontTrunk::FinishAction() {}

void FrontTrunk::SetOutlieVisible(bool able) {
  FrontTrunk* f = Inst.Get();
  if (!f) return;
  const Peaple* driver = Peaple::Driver.Get();
  f->outlineShown = able && driver && driver->HasFrontGame();
}

}  // namespace game
