// The component types of the result screen, home, skins and ranks.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/progression/GameResult.h"
#include "game/progression/Home.h"
#include "game/progression/HomeDecoration.h"
#include "game/progression/HomeMoneyProgress.h"
#include "game/progression/HomeRole.h"
#include "game/progression/HomeTool.h"
#include "game/progression/HomeUI.h"
#include "game/progression/HomeUnloackLogic.h"
#include "game/progression/HomeUnloackLogicRoom2OpenDoor.h"
#include "game/progression/HomeUnloackLogicRoom3OpenDoor.h"
#include "game/progression/HomeVideoProgress.h"
#include "game/progression/MoneyEffectUi.h"
#include "game/progression/MoneyParticleEffect.h"
#include "game/progression/NewOfficerStateUI.h"
#include "game/progression/OfficerStateUI.h"
#include "game/progression/Room.h"
#include "game/progression/SignInUI.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinHouse.h"
#include "game/progression/SkinHouseUI.h"
#include "game/progression/SkinUI.h"

namespace game {

// A flat list without conditions, so one call registers every type named here. Each class is a
// template argument, which means its header has to be included above; a class that is deleted or
// renamed stops the build at its line. A class left out of the list gives no such error, because
// nothing in this function checks that the folder is covered completely.
void RegisterTypes_progression() {
  engine::TypeRegistry::Add<GameResult>();
  engine::TypeRegistry::Add<MoneyEffectUi>();
  engine::TypeRegistry::Add<MoneyParticleEffect>();
  engine::TypeRegistry::Add<NewOfficerStateUI>();
  engine::TypeRegistry::Add<OfficerStateUI>();
  engine::TypeRegistry::Add<SignInUI>();
  engine::TypeRegistry::Add<SkinGroup>();
  // The next three types work as one flow: SkinHouse::OpenSkin starts SkinHouseUI, and the end of
  // that curtain creates SkinUI. Closing the shop from home goes back through the same house and
  // curtain.
  engine::TypeRegistry::Add<SkinUI>();
  engine::TypeRegistry::Add<SkinHouse>();
  engine::TypeRegistry::Add<SkinHouseUI>();
  engine::TypeRegistry::Add<Home>();
  engine::TypeRegistry::Add<HomeDecoration>();
  engine::TypeRegistry::Add<HomeMoneyProgress>();
  engine::TypeRegistry::Add<HomeRole>();
  engine::TypeRegistry::Add<HomeTool>();
  engine::TypeRegistry::Add<HomeUI>();
  engine::TypeRegistry::Add<HomeUnloackLogic>();
  engine::TypeRegistry::Add<HomeUnloackLogicRoom2OpenDoor>();
  engine::TypeRegistry::Add<HomeUnloackLogicRoom3OpenDoor>();
  engine::TypeRegistry::Add<HomeVideoProgress>();
  engine::TypeRegistry::Add<Room>();
}

}  // namespace game
