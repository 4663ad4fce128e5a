#include "game/level/scene/Trunk.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Peaple.h"

namespace game {

void Trunk::Describe(engine::TypeBuilder<Trunk>& t) {
  t.Field("TrunkGroup", &Trunk::TrunkGroup).Field("outlineShown", &Trunk::outlineShown);
}

engine::Handle<Trunk> Trunk::Inst;
ENGINE_STATIC(Trunk::Inst);

void Trunk::Awake() {
  engine::GameObject* group = TrunkGroup ? TrunkGroup.Get() : gameObject();
  for (Peaple* p : group->GetComponentsInChildren<Peaple>(true)) peapleList.emplace_back(p);
  lastPeaple = static_cast<int>(peapleList.size());
}

bool Trunk::IsOpen() {
  Trunk* t = Inst.Get();
  return t && t->HasOpen;
}

bool Trunk::PeapleDead() {
  Trunk* t = Inst.Get();
  if (!t) return false;
  t->lastPeaple -= 1;
  return t->lastPeaple <= 0;
}

void Trunk::FinishAction() {}

void Trunk::OpenDoorFinish() {
  HasOpen = true;
  outlineShown = false;
}

void Trunk::SetOutlieVisible(bool able) {
  Trunk* t = Inst.Get();
  if (t && !t->HasOpen) t->outlineShown = able;
}

}  // namespace game
