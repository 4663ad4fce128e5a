#include "game/core/GameTypes.h"

#include <mutex>

#include "engine/core/TypeRegistry.h"
#include "engine/modules/Modules.h"
#include "game/core/ApplicationScene.h"
#include "game/core/CameraAdjust.h"
#include "game/core/CameraConfig.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/DelayHide.h"
#include "game/core/EffectManager.h"
#include "game/core/GameObjectRecycle.h"
#include "game/core/GameScene.h"
#include "game/core/GameSettingUI.h"
#include "game/core/LoadingUI.h"
#include "game/core/NotNetwork.h"
#include "game/core/RadialCamera.h"
#include "game/core/SoundTypes.h"
#include "game/core/TipsUI.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Map1.h"
#include "game/level/scene/Map2.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/TrunkTap.h"
#include "game/level/ui/CheakNewHelp.h"
#include "game/level/ui/CutSceneUI.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/MapUi1.h"
#include "game/level/ui/MapUi2.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/breakcar/BreakCarGameUI.h"
#include "game/minigames/breakcar/BreakCarGame_Button.h"
#include "game/minigames/breakcar/BreakCarGame_Rocker.h"
#include "game/minigames/breakcar/BreakCompress.h"
#include "game/minigames/breakcar/BreakGear.h"
#include "game/minigames/breakcar/BreakItem.h"
#include "game/minigames/court/CourtGame.h"
#include "game/minigames/court/CourtGameUI.h"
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
#include "game/progression/SignInUI.h"
#include "game/progression/Room.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinHouse.h"
#include "game/progression/SkinHouseUI.h"
#include "game/progression/SkinUI.h"
#include "game/sdk/InterstitialTips.h"
#include "game/sdk/QuorvaneHelper.h"
#include "game/sdk/VideoButton.h"

namespace game {

void RegisterGameTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterAllModules();
    using engine::TypeRegistry;
    TypeRegistry::Add<ApplicationScene>();
    TypeRegistry::Add<GameScene>();
    TypeRegistry::Add<CameraManager>();
    TypeRegistry::Add<CameraAdjust>();
    TypeRegistry::Add<CameraConfig>();
    TypeRegistry::Add<RadialCamera>();
    TypeRegistry::Add<EffectManager>();
    TypeRegistry::Add<DelayDoSomeThing>();
    TypeRegistry::Add<DelayHide>();
    TypeRegistry::Add<GameObjectRecycle>();
    TypeRegistry::Add<LoadingUI>();
    TypeRegistry::Add<GameSettingUI>();
    TypeRegistry::Add<TipsUI>();
    TypeRegistry::Add<NotNetwork>();
    TypeRegistry::Add<QuorvaneHelper>();
    TypeRegistry::Add<InterstitialTips>();
    TypeRegistry::Add<VideoButton>();
    TypeRegistry::Add<Map>();
    TypeRegistry::Add<Role>();
    TypeRegistry::Add<Peaple>();
    TypeRegistry::Add<Map1>();
    TypeRegistry::Add<Map2>();
    TypeRegistry::Add<TrunkTap>();
    TypeRegistry::Add<MapUi1>();
    TypeRegistry::Add<MapUi2>();
    TypeRegistry::Add<LevelUI>();
    TypeRegistry::Add<NewHelp>();
    TypeRegistry::Add<CheakNewHelp>();
    TypeRegistry::Add<CutSceneUI>();
    TypeRegistry::Add<GameResult>();
    TypeRegistry::Add<MoneyEffectUi>();
    TypeRegistry::Add<MoneyParticleEffect>();
    TypeRegistry::Add<NewOfficerStateUI>();
    TypeRegistry::Add<OfficerStateUI>();
    TypeRegistry::Add<SignInUI>();
    TypeRegistry::Add<SkinGroup>();
    TypeRegistry::Add<SkinUI>();
    TypeRegistry::Add<SkinHouse>();
    TypeRegistry::Add<SkinHouseUI>();
    TypeRegistry::Add<Home>();
    TypeRegistry::Add<HomeDecoration>();
    TypeRegistry::Add<HomeMoneyProgress>();
    TypeRegistry::Add<HomeRole>();
    TypeRegistry::Add<HomeTool>();
    TypeRegistry::Add<HomeUI>();
    TypeRegistry::Add<HomeUnloackLogic>();
    TypeRegistry::Add<HomeUnloackLogicRoom2OpenDoor>();
    TypeRegistry::Add<HomeUnloackLogicRoom3OpenDoor>();
    TypeRegistry::Add<HomeVideoProgress>();
    TypeRegistry::Add<Room>();
    TypeRegistry::Add<BreakCarGame>();
    TypeRegistry::Add<BreakCarGameUI>();
    TypeRegistry::Add<BreakCarGame_Button>();
    TypeRegistry::Add<BreakCarGame_Rocker>();
    TypeRegistry::Add<BreakCompress>();
    TypeRegistry::Add<BreakGear>();
    TypeRegistry::Add<BreakItem>();
    TypeRegistry::Add<CourtGame>();
    TypeRegistry::Add<CourtGameUI>();
    RegisterSoundTypes();
  });
}

}  // namespace game
