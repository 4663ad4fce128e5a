#include "game/progression/SkinHouse.h"

#include "game/progression/SkinHouseUI.h"
#include "game/progression/SkinUI.h"

namespace game {

engine::Handle<SkinHouse> SkinHouse::Inst;

void SkinHouse::OpenSkin() {
  SkinHouse* house = Inst.Get();
  if (!house) return;
  engine::Handle<SkinHouse> self(house);
  SkinHouseUI::Create(
      [self] {
        if (SkinHouse* h = self.Get()) h->OpenFinish();
      },
      house->cameraPos.Get(), house->rolePos.Get());
}

void SkinHouse::OpenFinish() {
  IsOpen = true;
  SkinUI::Create(true);
}

void SkinHouse::Close(ED_Void finishCall) {
  SkinHouse* house = Inst.Get();
  if (!house || !house->IsOpen) return;
  house->IsOpen = false;
  SkinHouseUI::Close(std::move(finishCall));
}

}  // namespace game
