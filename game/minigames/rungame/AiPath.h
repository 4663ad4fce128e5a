#pragma once
// The fleeing car's path: its waypoints in hierarchy order, handed out one by one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AiPathPos;

class AiPath : public engine::Component {
 public:
  ENGINE_COMPONENT(AiPath, void)
  static void Describe(engine::TypeBuilder<AiPath>& t);

  std::vector<engine::Handle<AiPathPos>> poslist;
  int index = 0;

  // The next waypoint, or none after the last.
  engine::Transform* GetPos();
  bool IsFinish() const { return index >= static_cast<int>(poslist.size()); }

 protected:
  void Start() override;

 private:
  // The waypoints are taken once, on the first frame or before the first is handed out.
  void TakeWaypoints();
  bool taken_ = false;
};

}  // namespace game
