#include "game/minigames/savepeople/PackagingTape.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void PackagingTape::Describe(engine::TypeBuilder<PackagingTape>& t) {
  t.Field("IsCut", &PackagingTape::IsCut).Field("left", &PackagingTape::left).Field("right", &PackagingTape::right);
}

void PackagingTape::DoCut() {
  IsCut = true;
  if (engine::Transform* l = left.Get()) engine::Tweens::LocalRotate(l, {-OpenAngle, 0, 0}, OpenTime);
  auto gone = Guard([this] { gameObject()->SetActive(false); });
  if (engine::Transform* r = right.Get())
    engine::Tweens::LocalRotate(r, {OpenAngle, 0, 0}, OpenTime).OnComplete(gone);
  else
    gone();
}

}  // namespace game
