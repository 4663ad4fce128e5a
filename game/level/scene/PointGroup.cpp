/*
 * Ties the anchor transforms of a checkpoint map to the names under which map data can fill them.
 * The class has no behaviour beyond this table: a spot is a bare handle to a transform, empty
 * until something sets it.
 */
#include "game/level/scene/PointGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void PointGroup::Describe(engine::TypeBuilder<PointGroup>& t) {
  // The string is the key under which a value is found and the member pointer is where it is
  // stored; here the two are spelled alike, capitals and underscores included. Renaming a member
  // is harmless as long as its string stays, whereas a changed string no longer matches data
  // written under the old one. A handle added to the header needs its own line here before the
  // type system knows of it.
  t.Field("carStop", &PointGroup::carStop)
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

}  // namespace game
