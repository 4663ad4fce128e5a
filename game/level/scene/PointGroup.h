#pragma once
// The named spots of a checkpoint map: where cars stop and leave, where the officer and the camera
// stand for each moment of the day and each mini-game scene. All are set in the map template.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

class PointGroup : public engine::Component {
 public:
  ENGINE_COMPONENT(PointGroup, void)
  static void Describe(engine::TypeBuilder<PointGroup>& t) {
    t
        .Field("carStop", &PointGroup::carStop)
        .Field("carGo", &PointGroup::carGo)
        .Field("cameraPos1", &PointGroup::cameraPos1)
        .Field("cameraPos2", &PointGroup::cameraPos2)
        .Field("rolePos1", &PointGroup::rolePos1)
        .Field("rolePos2", &PointGroup::rolePos2)
        .Field("rolePos3", &PointGroup::rolePos3)
        .Field("ArrestPos", &PointGroup::ArrestPos)
        .Field("SearchPos", &PointGroup::SearchPos)
        .Field("cameraSearchPos", &PointGroup::cameraSearchPos)
        .Field("aid_rolePos", &PointGroup::aid_rolePos)
        .Field("sickPos", &PointGroup::sickPos)
        .Field("aid_cameraPos", &PointGroup::aid_cameraPos)
        .Field("aid_driverPos", &PointGroup::aid_driverPos)
        .Field("fire_cameraPos", &PointGroup::fire_cameraPos)
        .Field("fireFinish_cameraPos", &PointGroup::fireFinish_cameraPos)
        .Field("fire_driverPos", &PointGroup::fire_driverPos)
        .Field("fire_driverOutPos", &PointGroup::fire_driverOutPos)
        .Field("runGame_CameraPos", &PointGroup::runGame_CameraPos)
        .Field("runGame_CarPos", &PointGroup::runGame_CarPos)
        .Field("runGame_RoleCarPos", &PointGroup::runGame_RoleCarPos)
        .Field("runGame_RoleCarStopPos", &PointGroup::runGame_RoleCarStopPos)
        .Field("Snipe_CameraPos", &PointGroup::Snipe_CameraPos)
        .Field("Snipe_CarPos", &PointGroup::Snipe_CarPos)
        .Field("Snipe_RoleFinishPos", &PointGroup::Snipe_RoleFinishPos)
        .Field("Snipe_CameraFinishPos", &PointGroup::Snipe_CameraFinishPos)
        .Field("RoleSkinCameraPos", &PointGroup::RoleSkinCameraPos)
        .Field("RoleLevelGrowRotation", &PointGroup::RoleLevelGrowRotation)
        .Field("ManPolicePos", &PointGroup::ManPolicePos)
        .Field("RoleLevelGrowCamera", &PointGroup::RoleLevelGrowCamera)
        .Field("RoleLevelGrowNearCamera", &PointGroup::RoleLevelGrowNearCamera);
  }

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
