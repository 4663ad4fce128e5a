/*
 * Registers the component's MoveTime field with the type builder by name.
 */
#include "game/core/CameraConfig.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void CameraConfig::Describe(engine::TypeBuilder<CameraConfig>& t) {
  t.Field("MoveTime", &CameraConfig::MoveTime);
}

}  // namespace game
