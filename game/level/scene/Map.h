#pragma once
// The scene controller of one checkpoint day: the map template's settings, the officer, the
// queue of cars to the barrier, the slider's officer and camera poses, the checks a car passes,
// the decisions, the day's money and the scenes that lead into and out of the mini-games.
// Almost everything is static and acts on `Inst`; without a level it does nothing (or answers
// the default).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/core/ED_Void.h"
#include "game/core/GameManger.h"
#include "game/level/scene/Map_CourtGameItem.h"
#include "game/level/scene/PointGroup.h"

namespace game {

class Car;
class Magnifying;
class Peaple;
class Story;

class Map : public engine::Component {
 public:
  ENGINE_COMPONENT(Map, void)
  static void Describe(engine::TypeBuilder<Map>& t);

  enum ChooseType { arrest = 0, relese = 1, search = 2, carCut = 3 };

  static constexpr float CarMoveTime = 2.5f;
  // The walk-in at the start of the day, and the other fixed timings of the queue.
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kWalkInCameraTime = 0.5f;
  static constexpr float kWalkInTime = 2.0f;
  static constexpr float kFirstCarCameraTime = 1.5f;
  static constexpr float kNextCarCameraTime = 0.5f;
  static constexpr float kGoAwayTime = 2.0f;
  static constexpr float kGoAwayDelay = 0.5f;
  static constexpr float kNextCarDelay = 1.0f;
  static constexpr float kResultDelay = 2.0f;

  static engine::Handle<Map> Inst;
  engine::Handle<PointGroup> pointGroup;
  engine::Handle<engine::GameObject> carListGo;
  int BreakCarId = 0;
  int ScanCarGameId = 0;
  int ScanCarNumber = 0;
  int ScanCarLimitSpeed = 0;
  bool wantedIsGirl = true;
  int wantedHeadId = 0;
  int wantedTipsKey = 1001;
  int CourtGamePoliceTalkKey = 0;
  int CourtGamePoliceTalkTime = 0;
  int CourtGameDriverTalkKey = 0;
  int CourtGameDriverTalkTime = 0;
  engine::Handle<Peaple> CourtGameDriver;
  std::vector<Map_CourtGameItem> CourtGameList;
  // The bonus map being played (0 on a regular day); the day number reads it.
  static inline int& VideoUnlockItemMapId = GameManger::MapVideoUnlockItemMapId;
  std::vector<engine::Handle<Car>> carList;
  int carListIndex = 0;
  engine::Handle<Car> nowCar;
  int getMoney = 0;
  engine::Handle<Story> story;
  int carMatchNumber = 0;
  // The car whose arrest or release has been judged.
  engine::Handle<Car> judgedCar;
  // Which map template this is, so a loaded day can be told apart.
  int mapId = 0;

  // The officer model of the worn skin; true when a new one was made.
  static bool LoadRole(bool Reload);
  static void LoadRole(bool Reload, float cameraTime);
  static void StartGame(bool IsJust);
  void JustDoStartGame();
  engine::Routine DoStartGame();
  static void CarMove();
  void CarWindowDown();
  engine::Routine ShowGameResult(bool Iswin, float time);
  static void SliderChange(float value);
  static bool CheakMatchNumber();
  static void GoOnCarMove();
  // Sends a car that is done on its way and brings the next one (or ends the day) 1 s later.
  static void SendCarAway(Car* car);
  static int GetMoney();
  static void AddMoney(int value);

  // Decisions.
  static void DoChoose(int choosetype);

  // Scenes around the mini-games, the promotion ceremony and the return from the home.
  static void PlayRunGame(int id);
  static void PlaySnipe();
  static void SnipeCar();
  static void DoFirstAid(Peaple* driver, Peaple* sick);
  static void DoPutOutFire();
  static void PutOutFireFinish();
  static void CarCutNext();
  static void CarCutFinish();
  static void MoveTrunk(ED_Void finishCall = nullptr);
  static void MoveFrontTrunk(ED_Void finishCall = nullptr);
  static void CheakSearchItem(Magnifying* magnify);
  static void DriverShoukao();
  static void RoleGrowEffect();
  static void RoleSaluteFinish();
  static void GoSkinCamera();
  static void OutHome();

  // Getters; each answers its default without a level.
  static Map* GetMap() { return Inst.Get(); }
  static int GetCarIndex();
  static bool IsCourtGame();
  static bool IsScanCarGame();
  static bool IsBreakCarGame();
  static int GetBreakCarId();
  static int GetScanCarGameId();
  static int GetScanCarGameNumber();
  static int GetScanCarLimitSpeed();
  static int GetWantedHeadId();
  static bool WantedIsGirl();
  static int GetWantedTipsKey();
  static Peaple* GetCourtGameDriver();
  static const Map_CourtGameItem* GetCourtGameItem(int key);
  static engine::Transform* GetCarBubble();

  // The car at the barrier, or null.
  static Car* NowCar();
  PointGroup* Points() const { return pointGroup.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DoArrestAnimator();
  void DoSearchAnimator();
  void DoCarCutAnimator();
  void AfterCheckDialogue();
  void EndDay(bool Iswin);
  void SnipeCarArrived(engine::Vector3 keptPos);
  engine::Transform* Anchor(engine::Handle<engine::Transform> PointGroup::*anchor) const;
};

}  // namespace game
