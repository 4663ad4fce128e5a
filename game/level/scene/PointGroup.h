#pragma once
// The named spots of a checkpoint map: where cars stop and leave, where the officer and the camera
// stand for each moment of the day and each mini-game scene. All are set in the map template.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PointGroup : public engine::Component {
 public:
  ENGINE_COMPONENT(PointGroup, void)
  static void Describe(engine::TypeBuilder<PointGroup>& t);

  engine::Handle<engine::Transform> carStop;
  engine::Handle<engine::Transform> carGo;
  engine::Handle<engine::Transform> cameraPos1;
  engine::Handle<engine::Transform> cameraPos2;
  engine::Handle<engine::Transform> rolePos1;
  engine::Handle<engine::Transform> rolePos2;
  engine::Handle<engine::Transform> rolePos3;
  engine::Handle<engine::Transform> ArrestPos;
  engine::Handle<engine::Transform> SearchPos;
  engine::Handle<engine::Transform> cameraSearchPos;
  engine::Handle<engine::Transform> aid_rolePos;
  engine::Handle<engine::Transform> sickPos;
  engine::Handle<engine::Transform> aid_cameraPos;
  engine::Handle<engine::Transform> aid_driverPos;
  engine::Handle<engine::Transform> fire_cameraPos;
  engine::Handle<engine::Transform> fireFinish_cameraPos;
  engine::Handle<engine::Transform> fire_driverPos;
  engine::Handle<engine::Transform> fire_driverOutPos;
  engine::Handle<engine::Transform> runGame_CameraPos;
  engine::Handle<engine::Transform> runGame_CarPos;
  engine::Handle<engine::Transform> runGame_RoleCarPos;
  engine::Handle<engine::Transform> runGame_RoleCarStopPos;
  engine::Handle<engine::Transform> Snipe_CameraPos;
  engine::Handle<engine::Transform> Snipe_CarPos;
  engine::Handle<engine::Transform> Snipe_RoleFinishPos;
  engine::Handle<engine::Transform> Snipe_CameraFinishPos;
  engine::Handle<engine::Transform> RoleSkinCameraPos;
  engine::Handle<engine::Transform> RoleLevelGrowRotation;
  engine::Handle<engine::Transform> ManPolicePos;
  engine::Handle<engine::Transform> RoleLevelGrowCamera;
  engine::Handle<engine::Transform> RoleLevelGrowNearCamera;
};

}  // namespace game
