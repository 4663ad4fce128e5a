/*
 * Holds the one list through which the game's component types reach the engine's type registry.
 * RegisterGameTypes runs the engine's own module registration first, then adds the game's types
 * one by one, and ends with the sound types, which have a registration function of their own. The
 * whole list sits inside a std::call_once, so repeated calls do no further work. A new component
 * type needs two edits here: its header among the includes and its line in the list.
 */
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
#include "game/level/scene/PointGroup.h"
#include "game/level/scene/Face.h"
#include "game/level/scene/Woman.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Car_Boar.h"
#include "game/level/scene/Car_UFO.h"
#include "game/level/scene/CarCollision.h"
#include "game/level/scene/Story.h"
#include "game/level/scene/Story_3.h"
#include "game/level/scene/ManPolice.h"
#include "game/level/scene/Trunk.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/minigames/search/SearchUI.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/aid/AidUI.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/snipe/Snipe_Roadblock.h"
#include "game/minigames/snipe/Snipe.h"
#include "game/minigames/snipe/SnipeUI.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/minigames/shoot/ShootUi.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/minigames/savepeople/SavePeapleUI.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"
#include "game/minigames/court/CourtGameUI.h"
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

// May be called more than once and from several threads. The first caller runs the list; a caller
// that arrives meanwhile waits until it is finished, so on return the types are registered whoever
// did the work.
void RegisterGameTypes() {
  // The flag is static, so it belongs to the process and not to an engine: starting the game again
  // with another engine object does not register the types a second time.
  static std::once_flag once;
  // If the list throws, the flag stays unset and the next call runs the list again from its first
  // line, including the types that had already been added.
  std::call_once(once, [] {
    // The engine's modules go first, so their registration is complete before the first type of
    // the game is added.
    engine::RegisterAllModules();
    using engine::TypeRegistry;
    // The application and scene roots open the list, followed by the cameras, the helpers and the
    // shared dialogs from game/core.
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
    // The types from game/sdk. QuorvaneHelper is also called directly elsewhere, for instance by
    // the settings dialog to open the privacy page.
    TypeRegistry::Add<QuorvaneHelper>();
    TypeRegistry::Add<InterstitialTips>();
    TypeRegistry::Add<VideoButton>();
    // From here on come the types from game/level/scene. Similar names such as Map, Map1 and Map2
    // are separate classes, and each needs its own line; adding one does not add the others.
    TypeRegistry::Add<Map>();
    TypeRegistry::Add<Role>();
    // The template argument must match the class name exactly as its header declares it, so
    // spellings such as Peaple, CheakNewHelp and HomeUnloackLogic can be changed only together
    // with the class.
    TypeRegistry::Add<Peaple>();
    TypeRegistry::Add<Map1>();
    TypeRegistry::Add<Map2>();
    TypeRegistry::Add<TrunkTap>();
    TypeRegistry::Add<PointGroup>();
    TypeRegistry::Add<Face>();
    TypeRegistry::Add<Woman>();
    TypeRegistry::Add<Car>();
    TypeRegistry::Add<Car_Boar>();
    TypeRegistry::Add<Car_UFO>();
    TypeRegistry::Add<CarCollision>();
    TypeRegistry::Add<Story>();
    TypeRegistry::Add<Story_3>();
    TypeRegistry::Add<ManPolice>();
    TypeRegistry::Add<Trunk>();
    TypeRegistry::Add<FrontTrunk>();
    // The types of the minigames, kept together folder by folder. BreakCarGame and its companions,
    // and CourtGame, also come from the minigames folder but stand at the end of the list.
    TypeRegistry::Add<SearchUI>();
    TypeRegistry::Add<Magnifying>();
    TypeRegistry::Add<SearchItem>();
    TypeRegistry::Add<CarCutUI>();
    TypeRegistry::Add<Scratch>();
    TypeRegistry::Add<CarCutItem>();
    TypeRegistry::Add<AidUI>();
    TypeRegistry::Add<Fire>();
    TypeRegistry::Add<WaterGun>();
    TypeRegistry::Add<CarFireUi>();
    TypeRegistry::Add<Snipe_Roadblock>();
    TypeRegistry::Add<Snipe>();
    TypeRegistry::Add<SnipeUI>();
    TypeRegistry::Add<Obstacle>();
    TypeRegistry::Add<ShootUi>();
    TypeRegistry::Add<PackagingTape>();
    TypeRegistry::Add<SavePeapleUI>();
    TypeRegistry::Add<Bomb>();
    TypeRegistry::Add<CodeCase>();
    TypeRegistry::Add<Refuel>();
    TypeRegistry::Add<MaintenanceEngine>();
    TypeRegistry::Add<RunCar>();
    TypeRegistry::Add<RunGame>();
    // CourtGameUI is registered here and CourtGame much further down, so look through the whole
    // list before adding a line for a type that seems absent.
    TypeRegistry::Add<CourtGameUI>();
    // The types from game/level/ui, apart from the scene types of the same levels above.
    TypeRegistry::Add<MapUi1>();
    TypeRegistry::Add<MapUi2>();
    TypeRegistry::Add<LevelUI>();
    TypeRegistry::Add<NewHelp>();
    TypeRegistry::Add<CheakNewHelp>();
    TypeRegistry::Add<CutSceneUI>();
    // The types from game/progression: the result screen, money effects, officer and sign-in
    // screens, skins and the home with its rooms.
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
    // The general unlock logic and its two room-specific variants are three distinct types with a
    // line each.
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
    // The sound types are listed in their own function. Calling it inside the lambda puts it under
    // the same once-only guard as the rest.
    RegisterSoundTypes();
  });
}

}  // namespace game
