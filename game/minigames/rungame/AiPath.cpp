/*
 * Hands out the waypoints below its object one at a time, in the order found, and returns null
 * once they run out.
 */
#include "game/minigames/rungame/AiPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/minigames/rungame/AiPathPos.h"

namespace game {

void AiPath::Describe(engine::TypeBuilder<AiPath>& t) { t.Field("index", &AiPath::index); }

void AiPath::Start() { TakeWaypoints(); }

void AiPath::TakeWaypoints() {
  if (taken_) return;
  taken_ = true;
  poslist.clear();
  for (AiPathPos* p : gameObject()->GetComponentsInChildren<AiPathPos>(false)) poslist.emplace_back(p);
}

engine::Transform* AiPath::GetPos() {
  // Collecting here as well lets a caller ask before `Start` has run; `taken_` keeps it to one
  // collection.
  TakeWaypoints();
  while (index < static_cast<int>(poslist.size())) {
    AiPathPos* p = poslist[static_cast<size_t>(index++)].Get();
    if (p) return p->transform();
  }
  return nullptr;
}

}  // namespace game
