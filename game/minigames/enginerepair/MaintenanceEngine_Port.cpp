/*
 * Keeps the port's place, side and colour as plain data for the swipe check, and takes the port
 * out of play by switching off its collider.
 */
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MaintenanceEngine_Port::Describe(engine::TypeBuilder<MaintenanceEngine_Port>& t) {
  t.Field("PosIndex", &MaintenanceEngine_Port::PosIndex)
      .Field("PosType", &MaintenanceEngine_Port::PosType)
      .Field("ColorType", &MaintenanceEngine_Port::ColorType);
}

void MaintenanceEngine_Port::Awake() {
  meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
  boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void MaintenanceEngine_Port::Finish() {
  // The object itself stays active, so only the swipe's ray stops finding the port.
  if (engine::BoxCollider* c = boxCollider.Get()) c->SetEnabled(false);
}

}  // namespace game
