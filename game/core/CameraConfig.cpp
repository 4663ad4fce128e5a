#include "game/core/CameraConfig.h"

namespace game {

void CameraConfig::Describe(engine::TypeBuilder<CameraConfig>& t) {
  t.Field("MoveTime", &CameraConfig::MoveTime);
}

}  // namespace game
