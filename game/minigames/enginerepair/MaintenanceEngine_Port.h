#pragma once
// One coloured port on the engine. A swipe that runs across two ports of one colour on the two
// sides of the engine joins them with a pipe; a joined port's collider goes off, so later swipes
// no longer find it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class MaintenanceEngine_Port : public engine::Component {
 public:
  ENGINE_COMPONENT(MaintenanceEngine_Port, void)
  static void Describe(engine::TypeBuilder<MaintenanceEngine_Port>& t);

  // The place along its side where the port sits now (the shuffle moves ports between places).
  int PosIndex = 0;
  // Which side of the engine; the pipe starts at the port of side 1.
  int PosType = 0;
  // Ports of one colour belong together; only equality matters.
  int ColorType = 0;
  // Its material gives the pipe its colour.
  engine::Handle<engine::MeshRenderer> meshRenderer;

  void Finish();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::BoxCollider> boxCollider;
};

}  // namespace game
