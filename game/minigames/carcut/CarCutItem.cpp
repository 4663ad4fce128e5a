#include "game/minigames/carcut/CarCutItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Common.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"

namespace game {

void CarCutItem::Describe(engine::TypeBuilder<CarCutItem>& t) {
  t.Field("picId", &CarCutItem::picId).Field("scratch", &CarCutItem::scratch);
}

void CarCutItem::SetScratch(Scratch* panel) {
  // Drawn first, under the open flap.
  for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false))
    for (const auto& m : r->materials())
      if (m) m->SetRenderQueue(0);
  scratch = panel;
}

// Before its panel is cut the item is still inside the car and cannot be taken.
void CarCutItem::OnMouseUpAsButton() {
  Scratch* panel = scratch.Get();
  if (!panel) return;
  Common::PlaySoundEffect("Common:button");
  gameObject()->SetActive(false);
  panel->ItemHasGet(CarCutUI::SetItem(this));
}

}  // namespace game
