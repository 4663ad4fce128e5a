/*
 * Lets other code turn the camera to the decoration through the registered instance, without
 * holding a reference to it.
 */
#include "game/progression/HomeDecoration.h"

#include "engine/core/Statics.h"
#include "game/core/CameraManager.h"
#include "engine/core/TypeBuilder.h"

namespace game {

engine::Handle<HomeDecoration> HomeDecoration::Inst;
ENGINE_STATIC(HomeDecoration::Inst);

void HomeDecoration::Describe(engine::TypeBuilder<HomeDecoration>& t) {
  t.Field("carPos", &HomeDecoration::carPos)
      .Field("skyPos", &HomeDecoration::skyPos)
      .Field("liftingLeverPos", &HomeDecoration::liftingLeverPos)
      .Field("wallPos", &HomeDecoration::wallPos)
      .Field("decoratePos", &HomeDecoration::decoratePos)
      .Field("cameraPos", &HomeDecoration::cameraPos);
}

void HomeDecoration::Show() {
  // The move takes 0.25 s; with no decoration registered the camera keeps its present target.
  if (HomeDecoration* d = Inst.Get()) CameraManager::SetTarget(d->cameraPos.Get(), 0.25f);
}

}  // namespace game
