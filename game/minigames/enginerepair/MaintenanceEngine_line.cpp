/*
 * Switches a pipe on and fits it to its starting port in colour and position; without a port it
 * shows as it stands.
 */
#include "game/minigames/enginerepair/MaintenanceEngine_line.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"

namespace game {

void MaintenanceEngine_line::Describe(engine::TypeBuilder<MaintenanceEngine_line>& t) {
  t.Field("meshRenderer", &MaintenanceEngine_line::meshRenderer);
}

void MaintenanceEngine_line::Show(MaintenanceEngine_Port* port) {
  gameObject()->SetActive(true);
  if (!port) return;
  engine::MeshRenderer* from = port->meshRenderer.Get();
  // The material is shared, not copied, so changing it later would recolour port and pipe alike.
  if (engine::MeshRenderer* to = meshRenderer.Get(); to && from) to->SetSharedMaterial(from->sharedMaterial());
  transform()->SetPosition(port->transform()->position());
}

}  // namespace game
