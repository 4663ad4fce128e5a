#pragma once
// One pipe shape under the engine. The engine copies it for every pair joined; the copy takes
// the colour of the port it starts at and stands on that port.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class MaintenanceEngine_Port;

class MaintenanceEngine_line : public engine::Component {
 public:
  ENGINE_COMPONENT(MaintenanceEngine_line, void)
  static void Describe(engine::TypeBuilder<MaintenanceEngine_line>& t);

  engine::Handle<engine::MeshRenderer> meshRenderer;

  void Show(MaintenanceEngine_Port* port);
};

}  // namespace game
