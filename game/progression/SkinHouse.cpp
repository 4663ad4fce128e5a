/*
 * Starts and ends a visit to the skin house through the static handle Inst. Opening hands the two
 * anchors to the curtain, whose final callback marks the house open and creates the shop.
 */
#include "game/progression/SkinHouse.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "game/progression/SkinHouseUI.h"
#include "game/progression/SkinUI.h"

namespace game {

void SkinHouse::Describe(engine::TypeBuilder<SkinHouse>& t) {
  t.Field("cameraPos", &SkinHouse::cameraPos).Field("rolePos", &SkinHouse::rolePos);
}

engine::Handle<SkinHouse> SkinHouse::Inst;
ENGINE_STATIC(SkinHouse::Inst);

void SkinHouse::OpenSkin() {
  SkinHouse* house = Inst.Get();
  if (!house) return;
  SkinHouseUI::Create(house->Guard([house] { house->OpenFinish(); }), house->cameraPos.Get(), house->rolePos.Get());
}

void SkinHouse::OpenFinish() {
  IsOpen = true;
  SkinUI::Create(true);
}

void SkinHouse::Close(ED_Void finishCall) {
  SkinHouse* house = Inst.Get();
  // IsOpen is set only once the opening has finished, so an earlier close is ignored and
  // finishCall is dropped unrun.
  if (!house || !house->IsOpen) return;
  house->IsOpen = false;
  SkinHouseUI::Close(std::move(finishCall));
}

}  // namespace game
