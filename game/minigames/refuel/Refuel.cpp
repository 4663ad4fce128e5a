/*
 * Takes the refuelling prop from offer to finish. `Start` switches it off, `Use` turns it on, and
 * a tap moves the camera to the filler and then opens `RefuelUI`, which calls `Finish` once the
 * tank is full.
 */
#include "game/minigames/refuel/Refuel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/CameraManager.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/Common.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/minigames/refuel/RefuelUI.h"

namespace game {

void Refuel::Describe(engine::TypeBuilder<Refuel>& t) {
  t.Field("cameraPos", &Refuel::cameraPos)
      .Field("youtongGroup", &Refuel::youtongGroup)
      .Field("youtong", &Refuel::youtong)
      .Field("gaizi", &Refuel::gaizi)
      .Field("you", &Refuel::you)
      .Field("IsClick", &Refuel::IsClick);
}

void Refuel::Awake() {
  doorOutline = gameObject()->GetComponent<engine::OutlineHighlight>();
  Boxcollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void Refuel::Start() { SetActivate(false); }

// Outline and collider change together, so the prop takes taps only while it is highlighted.
void Refuel::SetActivate(bool able) {
  if (engine::OutlineHighlight* o = doorOutline.Get()) o->SetEnabled(able);
  if (engine::BoxCollider* c = Boxcollider.Get()) c->SetEnabled(able);
}

void Refuel::Use() {
  if (!IsClick) SetActivate(true);
}

void Refuel::OnMouseDown() {
  if (IsClick || ClickIsOverUI::IsPointerOverUIObject()) return;
  // Nothing in this class clears the flag, so one tap uses the prop up: further taps return early
  // and `Use` no longer offers it.
  IsClick = true;
  Common::PlaySoundEffect("Common:button");
  FrontTrunk::CloseAllGame();
  CameraManager::SetMoveTarget(cameraPos.Get(), CameraTime, Guard([this] {
    if (engine::Transform* group = youtongGroup.Get()) group->gameObject()->SetActive(true);
    RefuelUI::Create(this);
  }));
}

void Refuel::Finish() {
  if (engine::Transform* group = youtongGroup.Get()) group->gameObject()->SetActive(false);
  FrontTrunk::GameFinish();
}

}  // namespace game
