/*
 * Runs a level's day as a queue of cars and moves officer, camera and interface between the
 * anchors of a point group. StartGame brings in the first car through CarMove, which makes it the
 * current one; the slider and the check counter then work on that car until DoChoose judges it. A
 * judgement ends the day, leads on to the driver's dialogue, or opens a mini-game. Static entry
 * points reach the map through Inst and do nothing, or return a default, without it. Many steps
 * are chained by tween callbacks and delays, so their order matters when timings are changed.
 */
#include "game/level/scene/Map.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/EffectManager.h"
#include "game/core/KvUtils.h"
#include "game/core/UserData.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/ManPolice.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Story.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/CutSceneUI.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/aid/AidUI.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchUI.h"
#include "game/minigames/snipe/Snipe.h"
#include "game/minigames/snipe/SnipeUI.h"
#include "game/minigames/snipe/Snipe_Roadblock.h"
#include "game/progression/GameResult.h"
#include "game/progression/SkinGroup.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

engine::Handle<Map> Map::Inst;
ENGINE_STATIC(Map::Inst);

namespace {
const Vector3 kFacingCamera{0, 180, 0};
}  // namespace

void Map::Describe(engine::TypeBuilder<Map>& t) {
  t.Field("pointGroup", &Map::pointGroup)
      .Field("carListGo", &Map::carListGo)
      .Field("BreakCarId", &Map::BreakCarId)
      .Field("ScanCarGameId", &Map::ScanCarGameId)
      .Field("ScanCarNumber", &Map::ScanCarNumber)
      .Field("ScanCarLimitSpeed", &Map::ScanCarLimitSpeed)
      .Field("wantedIsGirl", &Map::wantedIsGirl)
      .Field("wantedHeadId", &Map::wantedHeadId)
      .Field("wantedTipsKey", &Map::wantedTipsKey)
      .Field("CourtGamePoliceTalkKey", &Map::CourtGamePoliceTalkKey)
      .Field("CourtGamePoliceTalkTime", &Map::CourtGamePoliceTalkTime)
      .Field("CourtGameDriverTalkKey", &Map::CourtGameDriverTalkKey)
      .Field("CourtGameDriverTalkTime", &Map::CourtGameDriverTalkTime)
      .Field("CourtGameDriver", &Map::CourtGameDriver)
      .Field("CourtGameList", &Map::CourtGameList)
      .Field("carListIndex", &Map::carListIndex)
      .Field("getMoney", &Map::getMoney)
      .Field("carMatchNumber", &Map::carMatchNumber)
      .Field("mapId", &Map::mapId);
}

// Takes a pointer to a PointGroup member, so one lookup serves all anchors. The result is null
// both when the map has no point group and when the anchor is not set; code that reads a position
// from it has to test it first.
engine::Transform* Map::Anchor(engine::Handle<engine::Transform> PointGroup::*anchor) const {
  PointGroup* g = pointGroup.Get();
  return g ? (g->*anchor).Get() : nullptr;
}

Car* Map::NowCar() {
  Map* m = Inst.Get();
  return m ? m->nowCar.Get() : nullptr;
}

// ---- set-up ----------------------------------------------------------------------------------

void Map::Awake() {
  // Set before Start, because LoadRole, called from there, finds the map through Inst.
  Inst = this;
  // The day number of a bonus map is the bonus map's id, fixed when the map is made.
  VideoUnlockItemMapId = GameManger::VideoUnlockItemMapId;
}

void Map::Start() {
  story = gameObject()->GetComponentInChildren<Story>(false);
  // The queue keeps the order in which the search returns the cars, and CarMove walks through it
  // by index.
  carList.clear();
  if (engine::GameObject* cars = carListGo.Get())
    for (Car* car : cars->GetComponentsInChildren<Car>(false)) carList.emplace_back(car);
  LoadRole(true, 0);
  LevelUI::Create();
  // The conditional binds more weakly than ||, so any one of the three special games selects the
  // special sum. This is only the starting amount; DoChoose and AddMoney change it during the day.
  getMoney = IsCourtGame() || IsScanCarGame() || IsBreakCarGame() ? UserData::LevelSpecialMoney : UserData::LevelBaseMoney;
  SkinGroup::DoInit();
}

// Returns true only when a new model was made. Without Reload and with an unchanged skin, the
// present officer is just shown again. The comparison uses the stored skin id, before the old
// uniform's id can replace it.
bool Map::LoadRole(bool Reload) {
  Map* m = Inst.Get();
  if (!m) return false;
  int skinId = UserData::PeopleSkinId.GetInt();
  if (skinId == Role::GetSkinId() && !Reload) {
    if (Role* r = Role::Inst.Get()) r->gameObject()->SetActive(true);
    return false;
  }
  // Before a promotion the day opens in the old uniform; the ceremony changes it.
  if (LevelUI::OldRoleSkinId != 0) skinId = LevelUI::OldRoleSkinId;
  // Sex text and skin number are joined without a separator, so a text of "X" and skin 3 would
  // give "NewRole/X3". A model has to exist under exactly that path.
  const std::string path = "NewRole/" + UserData::PeopleSex.GetString() + std::to_string(skinId);
  engine::GameObject* go = KvUtils::Instantiate(path, m->transform());
  Role* role = go ? go->GetComponentInChildren<Role>(true) : nullptr;
  if (!role) {
    engine::Log::Error("Map: the officer model \"", path, "\" cannot be made");
    // A prefab can be made and still lack a Role; it is destroyed so that no unusable model stays
    // under the map.
    if (go) engine::Object::Destroy(go);
    return false;
  }
  role->SkinId = skinId;
  return true;
}

void Map::LoadRole(bool Reload, float cameraTime) {
  Map* m = Inst.Get();
  if (!m) return;
  // The result is ignored on purpose of placement: officer and camera go to their starting anchors
  // whether or not a new model was made.
  LoadRole(Reload);
  Role::MoveTarget(m->Anchor(&PointGroup::rolePos1), Role::idle, 0);
  CameraManager::SetMoveTarget(m->Anchor(&PointGroup::cameraPos1), cameraTime);
}

// ---- the day's start -------------------------------------------------------------------------

void Map::StartGame(bool IsJust) {
  Map* m = Inst.Get();
  if (!m) return;
  if (IsJust)
    m->JustDoStartGame();
  else
    m->StartRoutine(m->DoStartGame());
}

engine::Routine Map::DoStartGame() {
  co_await engine::Wait(kStartDelay);
  JustDoStartGame();
}

void Map::JustDoStartGame() {
  // The first car sets off before the camera does, so it drives in during the flight. The rest is
  // chained: the officer starts walking when the camera has arrived, and the camera is attached to
  // him when he has arrived.
  CarMove();
  Role::MoveTarget(Anchor(&PointGroup::rolePos2), Role::idle, 0);
  CameraManager::SetMoveTarget(Anchor(&PointGroup::cameraPos2), kWalkInCameraTime, Guard([this] {
    Role::MoveTarget(Anchor(&PointGroup::rolePos3), Role::walk, kWalkInTime, 0, [] {
      Role* r = Role::Inst.Get();
      if (!r) return;
      // From here on the camera rides with the officer; the slider moves it about this centre.
      CameraManager::SetParent(r->transform(), false);
      CameraManager::SetCenterLocal();
    });
    // Runs as soon as the walk has been started, not when it ends. CarMove leaves the camera alone
    // for the first car, so this is the move that brings it there.
    if (Car* first = carList.empty() ? nullptr : carList.front().Get())
      CameraManager::SetMoveTarget(first->CCameraPostion, first->CCameraRatotion, kFirstCarCameraTime);
  }));
}

// ---- the queue -------------------------------------------------------------------------------

void Map::CarMove() {
  Map* m = Inst.Get();
  if (!m) return;
  // A car whose object has gone is passed over, so the queue never stops on it.
  while (m->carListIndex < static_cast<int>(m->carList.size()) && !m->carList[static_cast<size_t>(m->carListIndex)])
    m->carListIndex += 1;
  if (m->carListIndex >= static_cast<int>(m->carList.size())) {
    // Reached when the last car has been dealt with, and also at once when the map has no cars at
    // all. Either way the day counts as won.
    m->EndDay(true);
    return;
  }
  Car* car = m->carList[static_cast<size_t>(m->carListIndex)].Get();
  // Driver, trunk and hood switch together with nowCar, so that no check reaches into the previous
  // car. SetMainTrunk drops the old hood even if the new driver needs no hood game.
  m->nowCar = car;
  Peaple::Driver = car->driver;
  Trunk::Inst = car->gameObject()->GetComponentInChildren<Trunk>(false);
  FrontTrunk::SetMainTrunk(car);
  car->MoveTarget(m->Anchor(&PointGroup::carStop), CarMoveTime, 0, false, m->Guard([m] { m->CarWindowDown(); }));
  // Passed checks count per car; left standing, those of the previous car would open the decision
  // buttons too early.
  m->carMatchNumber = 0;
  if (m->carListIndex != 0)
    CameraManager::SetMoveTarget(car->CCameraPostion, car->CCameraRatotion, kNextCarCameraTime,
                                 [] { CameraManager::SetCenterLocal(); });
  // From here the index names the car after the current one, so GetCarIndex gives 1 while
  // carList[0] is at the barrier. CarMove relies on this when it is next called.
  m->carListIndex += 1;
  if (m->carListIndex < static_cast<int>(m->carList.size()))
    if (Car* next = m->carList[static_cast<size_t>(m->carListIndex)].Get()) next->Follow(car->transform(), CarMoveTime);
  LevelUI::SetCarCardEnable(true);
}

void Map::CarWindowDown() {
  if (Car* car = nowCar.Get()) car->WindowDown();
}

engine::Routine Map::ShowGameResult(bool Iswin, float time) {
  co_await engine::Wait(time);
  GameResult::Create(Iswin);
}

// Starts a routine and returns at once; the result appears after kResultDelay, and code after the
// call still runs before it.
void Map::EndDay(bool Iswin) { StartRoutine(ShowGameResult(Iswin, kResultDelay)); }

void Map::SliderChange(float value) {
  Map* m = Inst.Get();
  Car* car = NowCar();
  // A slider moved before the first car is at the barrier has nothing to walk along.
  if (!m || !car) return;
  engine::Transform* centre = m->Anchor(&PointGroup::rolePos3);
  // The middle of the slider is the officer's centre position, and each half is stretched to 0..1.
  // A value of 0.25 gives 0.5 between ARole and the centre, and 0.75 gives 0.5 between the centre
  // and BRole. The camera gets the outer anchor and a flag for the side.
  if (value <= 0.5f) {
    const float per = 2 * value;
    Role::MoveSlider(car->ARole.Get(), centre, per);
    CameraManager::MoveSlider(car->ACamera.Get(), per, true);
  } else {
    const float per = 2 * (value - 0.5f);
    Role::MoveSlider(centre, car->BRole.Get(), per);
    CameraManager::MoveSlider(car->BCamera.Get(), per, false);
  }
}

// Counts one passed check and returns true once the car has enough of them. With a matchNumber of
// 3 the first two calls return false and the third shows the buttons. The counter is not capped,
// so a further call for the same car returns true as well.
bool Map::CheakMatchNumber() {
  Map* m = Inst.Get();
  Car* car = NowCar();
  if (!m || !car) return false;
  // A guilty car has nothing to count: only a failed check opens its buttons.
  if (car->matchNumber == 0) return false;
  m->carMatchNumber += 1;
  if (m->carMatchNumber < car->matchNumber) return false;
  LevelUI::ShowNomalChooseButton();
  return true;
}

void Map::GoOnCarMove() {
  Map* m = Inst.Get();
  Car* car = NowCar();
  if (!m || !car) return;
  LevelUI::SetCarTargetVisible(false);
  // A map with a Story hands the car over to it here, and the direct send-off below is then
  // skipped.
  if (Story* s = m->story.Get()) {
    s->Play(car);
    return;
  }
  SendCarAway(car);
}

void Map::SendCarAway(Car* car) {
  Map* m = Inst.Get();
  if (!m || !car) return;
  // The callback keeps a handle to the object, as the car may be gone before its drive ends.
  engine::Handle<engine::GameObject> go(car->gameObject());
  car->MoveTarget(m->Anchor(&PointGroup::carGo), kGoAwayTime, kGoAwayDelay, true, [go] {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  });
  // The next car is called by its own delay, not by the end of the drive-away, so changing
  // kGoAwayTime does not change when the queue moves on.
  DelayDoSomeThing::DoThing(kNextCarDelay, [] { CarMove(); }, engine::Handle<engine::Object>(m));
}

int Map::GetMoney() {
  Map* m = Inst.Get();
  return m ? m->getMoney : 0;
}

void Map::AddMoney(int value) {
  if (Map* m = Inst.Get()) m->getMoney += value;
}

// ---- decisions -------------------------------------------------------------------------------

void Map::DoChoose(int choosetype) {
  Map* m = Inst.Get();
  Car* car = NowCar();
  if (!m || !car) return;
  Peaple* driver = car->driver.Get();
  // A matchNumber of 0 is the mark of a guilty car; the same zero keeps CheakMatchNumber from ever
  // opening the buttons for it.
  const bool guilty = car->matchNumber == 0;
  // Arrest and release judge a car once: a second call for the same car pays nothing again.
  if (choosetype == arrest || choosetype == relese) {
    if (m->judgedCar.Get() == car) return;
    // Stored before the switch, so it holds for every outcome: after a release, an arrest of the
    // same car does nothing, and the reverse. Search and carCut are not limited by it.
    m->judgedCar = car;
  }
  switch (choosetype) {
    case arrest:
      // A runner or a sniper shows the finger and gets away into his own ending.
      if (driver && (driver->RunGameId != 0 || driver->IsSnipe)) {
        // No money is paid and no result is shown on this path, because the driver's own ending
        // has still to be played.
        driver->SetAction(Peaple::MiddleFinger, true);
        m->AfterCheckDialogue();
        return;
      }
      if (guilty) {
        LevelUI::ChooseRightInterphon();
        m->getMoney += UserData::RightChooseMoney;
        m->DoArrestAnimator();
        // A right arrest wins the day at once, even with cars left in the queue. A wrong one loses
        // it without taking money.
        m->EndDay(true);
      } else {
        LevelUI::ChooseWrongInterphon();
        m->EndDay(false);
      }
      return;
    case relese:
      if (guilty) {
        LevelUI::ChooseWrongInterphon();
        // A wrong release costs money, but the day goes on with the driver's dialogue, unlike a
        // wrong arrest.
        m->getMoney -= UserData::WrongChooseMoney;
      } else {
        LevelUI::ChooseRightInterphon();
        m->getMoney += UserData::RightChooseMoney;
      }
      m->AfterCheckDialogue();
      return;
    case search:
      SearchUI::Create();
      m->DoSearchAnimator();
      return;
    case carCut:
      CarCutUI::Create();
      m->DoCarCutAnimator();
      return;
    default:
      return;
  }
}

void Map::AfterCheckDialogue() {
  if (Car* car = nowCar.Get()) car->DriverDoDialogue(true);
}

void Map::DoArrestAnimator() {
  Role::SetShoukao();
  if (Car* car = nowCar.Get()) car->Arrest(Anchor(&PointGroup::ArrestPos));
}

void Map::DoSearchAnimator() {
  // A time of 0 puts the camera at the search anchor without a flight. The officer is hidden while
  // Magnifying is shown.
  CameraManager::SetTarget(Anchor(&PointGroup::cameraSearchPos), 0);
  Magnifying::SetVisible(true);
  Role::SetVisible(false);
  if (Car* car = nowCar.Get()) car->Search(Anchor(&PointGroup::SearchPos));
}

void Map::DoCarCutAnimator() {
  // No anchor is given to the camera here. CarCutFinish later sets it to the search anchor, where
  // it also places the driver and shows the decision buttons.
  CameraManager::SetTarget(nullptr);
  Role::SetVisible(false);
  if (Car* car = nowCar.Get()) car->CarCut();
}

// ---- mini-game scenes ------------------------------------------------------------------------

void Map::PlayRunGame(int id) {
  Map* m = Inst.Get();
  if (!m) return;
  GameManger::LoadRunGame(id);
  Car* car = m->nowCar.Get();
  if (car) car->MoveTarget(m->Anchor(&PointGroup::runGame_CarPos), 3, 0.5f, true, nullptr);
  if (engine::Transform* cam = m->Anchor(&PointGroup::runGame_CameraPos)) {
    CameraManager::OnlyMove(cam->position(), 1.25f, 0.5f, true);
    CameraManager::OnlyRotation(cam->eulerAngles(), 1.25f, 0.5f, false);
  }
  // All the delays below count from this call: the siren sounds at 1 s, the police car sets off at
  // 2 s and the cut scene opens at 2.5 s. The police car's drive takes 2 s, so only its first half
  // second passes before the cut scene. A change to one delay has to be weighed against the
  // others.
  const engine::Handle<engine::Object> owner(m);
  DelayDoSomeThing::DoThing(1, [] { Common::PlaySoundEffect("Common:PoliceCar"); }, owner);
  // Made now but placed only after 2 s. Handles carry both cars through the delays, and each
  // callback tests them again.
  engine::Handle<engine::GameObject> police(KvUtils::Instantiate("Prefab/Car/car1", nullptr));
  engine::Handle<Car> chased(car);
  DelayDoSomeThing::DoThing(
      2,
      m->Guard([mm = m, police, chased] {
        engine::GameObject* p = police.Get();
        if (!p) return;
        // The police car joins the chased car's parent before it is placed, so both hang under the
        // same transform.
        if (Car* c = chased.Get()) p->transform()->SetParent(c->transform()->parent(), true);
        if (engine::Transform* from = mm->Anchor(&PointGroup::runGame_RoleCarPos))
          p->transform()->SetPositionAndRotation(from->position(), from->rotation());
        if (engine::Transform* to = mm->Anchor(&PointGroup::runGame_RoleCarStopPos))
          Tweens::Move(p->transform(), to->position(), 2).SetEase(engine::Ease::Linear);
      }),
      owner);
  DelayDoSomeThing::DoThing(
      2.5f,
      [police, chased] {
        Common::StopSoundEffect("Common:PoliceCar");
        CutSceneUI::Create();
        CutSceneUI::Show([police, chased] {
          engine::GameObject* p = police.Get();
          RunGame::Play(chased.Get(), p ? p->GetComponentInChildren<RunCar>(true) : nullptr);
        });
      },
      owner);
}

void Map::PlaySnipe() {
  Map* m = Inst.Get();
  if (!m) return;
  Car* car = m->nowCar.Get();
  engine::Transform* stop = m->Anchor(&PointGroup::Snipe_CarPos);
  if (car && stop) {
    // The stop anchor itself is shifted below, so its own position is kept. SnipeCarArrived puts
    // the anchor back there and also uses the position as the place the car moves on to after the
    // crash.
    const Vector3 kept = stop->position();
    // The car's front must reach the roadblock, so its stop is moved back by the car's nose; a
    // car without a front marker rams from its stop as it stands.
    if (engine::GameObject* head = KvUtils::FindGameObjectByNameInAllChildren(car->gameObject(), "CarHead")) {
      // With the marker at x 12 and the car at x 10 the nose is 2; a roadblock at x 50 then puts
      // the stop at x 48, and the front reaches 50. Only x is changed, which fits a car that
      // drives along that axis.
      const float nose = head->transform()->position().x - car->transform()->position().x;
      stop->SetPosition({Snipe_Roadblock::GetPos().x - nose, kept.y, kept.z});
    } else {
      engine::Log::Warning("Map: the sniper's car ", car->gameObject()->name(), " has no \"CarHead\"; it is not lined up with the roadblock");
    }
    car->MoveTarget(stop, 1.5f, 0.5f, true, m->Guard([m, kept] { m->SnipeCarArrived(kept); }));
  }
  if (engine::Transform* cam = m->Anchor(&PointGroup::Snipe_CameraPos)) {
    CameraManager::OnlyMove(cam->position(), 1, 0.5f, true);
    CameraManager::OnlyRotation(cam->eulerAngles(), 1, 0.5f, false);
  }
  DelayDoSomeThing::DoThing(1.5f, [] { Snipe::Show(); }, engine::Handle<engine::Object>(m));
}

void Map::SnipeCarArrived(Vector3 keptPos) {
  Common::PlaySoundEffect("Common:CarCrash");
  Snipe_Roadblock::AddForce();
  // The anchor is restored only now, after the car has arrived, because the drive was aimed at the
  // shifted position.
  if (engine::Transform* stop = Anchor(&PointGroup::Snipe_CarPos)) stop->SetPosition(keptPos);
  const engine::Handle<engine::Object> owner(this);
  DelayDoSomeThing::DoThing(0.5f, [] { CameraManager::OpenRadialCamera(); }, owner);
  DelayDoSomeThing::DoThing(1.5f, [] { Snipe_Roadblock::StopFall(); }, owner);
  Car* car = nowCar.Get();
  if (!car) return;
  engine::Handle<Car> c(car);
  // The car pushes on through the roadblock for 1.5 s, the same time after which StopFall is
  // called. The id ties the tween to the car's transform, so it can be ended by that id. The
  // aiming interface and the wheel come only when the car stands.
  Tweens::Move(car->transform(), keptPos, 1.5f).SetEase(engine::Ease::Linear).SetId(car->transform()).OnComplete([c] {
    SnipeUI::Create();
    if (Car* cc = c.Get()) cc->ShowShootWheel();
  });
}

void Map::SnipeCar() {
  Map* m = Inst.Get();
  if (!m) return;
  Role::MoveTarget(m->Anchor(&PointGroup::Snipe_RoleFinishPos), Role::dance, 0);
  if (Car* car = m->nowCar.Get()) {
    car->HideShootWheel();
    car->Roll();
  }
  DelayDoSomeThing::DoThing(
      1,
      m->Guard([m] {
        CameraManager::SetTarget(m->Anchor(&PointGroup::Snipe_CameraFinishPos), 0);
        DelayDoSomeThing::ShowGameResult(true, 2);
      }),
      engine::Handle<engine::Object>(m));
}

void Map::DoFirstAid(Peaple* driver, Peaple* sick) {
  Map* m = Inst.Get();
  if (!m) return;
  AidUI::Create(driver, sick);
  CameraManager::SetTarget(m->Anchor(&PointGroup::aid_cameraPos), 0.2f);
  Role::SetAid(m->Anchor(&PointGroup::aid_rolePos));
  if (sick) sick->SetAid(m->Anchor(&PointGroup::sickPos));
  // Driver and patient can be the same person. He must then stay at the patient's place and not be
  // moved on to the worried driver's.
  if (driver && driver != sick) driver->SetWorry(m->Anchor(&PointGroup::aid_driverPos));
}

void Map::DoPutOutFire() {
  Map* m = Inst.Get();
  if (!m) return;
  CameraManager::SetTarget(m->Anchor(&PointGroup::fire_cameraPos), 0.2f);
  Role::SetVisible(false);
  // Counts the fires as they are lit, so that CarFireUi gets the number that was really started on
  // this car; without a car it is 0.
  int fires = 0;
  if (Car* car = m->nowCar.Get())
    for (Fire* f : car->gameObject()->GetComponentsInChildren<Fire>(false)) {
      f->ShowFire();
      ++fires;
    }
  Peaple::SetTargetPos(m->Anchor(&PointGroup::fire_driverPos));
  // The water gun and the interface wait until the driver has run clear of the car.
  Peaple::RunTarget(m->Anchor(&PointGroup::fire_driverOutPos), 1.5f, Peaple::TerrifiedRun, [fires] {
    WaterGun::SetVisible(true);
    CarFireUi::Create(fires);
  });
}

void Map::PutOutFireFinish() {
  Map* m = Inst.Get();
  if (!m) return;
  WaterGun::SetVisible(false);
  CameraManager::SetTarget(m->Anchor(&PointGroup::fireFinish_cameraPos), 0.5f);
  const engine::Handle<engine::Object> owner(m);
  // The driver returns to the spot from which he fled, and his cheer lasts 1.5 s before the result
  // appears. The static Peaple calls act on the driver CarMove last set.
  Peaple::RunTarget(m->Anchor(&PointGroup::fire_driverPos), 1.5f, Peaple::run, [owner] {
    Peaple::SetDirverAction(Peaple::victory, kFacingCamera);
    DelayDoSomeThing::DoThing(
        1.5f,
        [] {
          GameResult::Create(true);
          CarFireUi::Close();
        },
        owner);
  });
}

void Map::CarCutNext() {
  if (!Inst) return;
  if (Car* car = NowCar()) car->DoCarCut();
}

void Map::CarCutFinish() {
  Map* m = Inst.Get();
  if (!m) return;
  CameraManager::SetTarget(m->Anchor(&PointGroup::cameraSearchPos), 0);
  Peaple::SetTargetPos(m->Anchor(&PointGroup::SearchPos));
  LevelUI::ShowNomalChooseButton();
  Peaple::SetDriverTerrified();
  CarCutUI::Close();
}

void Map::MoveTrunk(ED_Void finishCall) {
  Map* m = Inst.Get();
  Car* car = NowCar();
  if (!m || !car) return;
  // The officer's move carries no callback; finishCall is passed on with the camera's move.
  // Without a map or a current car the method returns early and finishCall is not run.
  Role::MoveTarget(car->trunkgameRolePos.Get(), Role::idle, 0.25f);
  CameraManager::SetLocalMoveTarget(car->trunkgameRoleCamerPos.Get(), 0.25f, std::move(finishCall));
}

void Map::MoveFrontTrunk(ED_Void finishCall) {
  Map* m = Inst.Get();
  Car* car = NowCar();
  if (!m || !car) return;
  // FrontTrunk comes here before each hood game without a callback, and after the last one with a
  // callback that shows the passed check. That check therefore depends on the camera move
  // reporting its end.
  Role::MoveTarget(car->FrontTrunkgameRolePos.Get(), Role::idle, 0.25f);
  CameraManager::SetLocalMoveTarget(car->FrontTrunkgameRoleCamerPos.Get(), 0.25f, std::move(finishCall));
}

void Map::CheakSearchItem(Magnifying* magnify) {
  if (Car* car = NowCar()) car->CheakSearchItem(magnify);
}

void Map::DriverShoukao() {
  if (Car* car = NowCar()) car->DriverShoukao();
}

// ---- promotion ceremony, skins, home ---------------------------------------------------------

void Map::RoleGrowEffect() {
  Map* m = Inst.Get();
  if (!m) return;
  Role::MoveTarget(m->Anchor(&PointGroup::RoleLevelGrowRotation), Role::idle, 0.25f);
  CameraManager::SetTarget(m->Anchor(&PointGroup::RoleLevelGrowCamera), 0.5f);
  // Without a colleague to salute there is no salute to wait for: the new uniform comes at once,
  // so the interface returns and the day can start.
  if (!ManPolice::Inst || !m->Anchor(&PointGroup::ManPolicePos)) {
    // This is the same continuation that ManPolice::SaluteFinish calls after a salute, so both
    // paths end in one place.
    RoleSaluteFinish();
    return;
  }
  ManPolice::SetTarget(m->Anchor(&PointGroup::ManPolicePos), 1.5f);
}

void Map::RoleSaluteFinish() {
  Map* m = Inst.Get();
  if (!m) return;
  Role::SetTheAction(Role::idle);
  CameraManager::SetTarget(m->Anchor(&PointGroup::cameraPos1), 0.25f);
  Role::MoveTarget(m->Anchor(&PointGroup::rolePos1), Role::idle, 0.25f, 0, m->Guard([mm = m] {
    CameraManager::SetTarget(mm->Anchor(&PointGroup::RoleLevelGrowNearCamera), 0.5f);
    EffectManager::ShowRoleGrowSmoke();
    Role::SetVisible(false);
    // Must come before LoadRole, which prefers a non-zero OldRoleSkinId to the stored skin and
    // would otherwise build the old uniform again. Reload is true so that a new model is made in
    // any case.
    LevelUI::OldRoleSkinId = 0;
    LoadRole(true, 0.5f);
    // Set after LoadRole, because that sends the new officer to his anchor with the idle action.
    Role::SetTheAction(Role::SkinShow);
    DelayDoSomeThing::DoThing(2, [] { LevelUI::SetVisible(true); }, engine::Handle<engine::Object>(mm));
  }));
}

void Map::GoSkinCamera() {
  if (Map* m = Inst.Get()) CameraManager::SetMoveTarget(m->Anchor(&PointGroup::RoleSkinCameraPos), 0.25f);
}

void Map::OutHome() {
  Map* m = Inst.Get();
  if (!m) return;
  LevelUI::SetVisible(true);
  CameraManager::ClearHomeTarget();
  Role::MoveTarget(m->Anchor(&PointGroup::rolePos1), Role::idle, 0);
  CameraManager::SetMoveTarget(m->Anchor(&PointGroup::cameraPos1), 0);
  Role::ClearHomeRole();
  if (LevelUI::CheakSignInUI) {
    // Cleared before the sign-in window opens, so one request opens it once and a later return
    // from home does not repeat it.
    LevelUI::CheakSignInUI = false;
    UserData::OpenSignInUI();
  }
}

// ---- getters ---------------------------------------------------------------------------------

int Map::GetCarIndex() { return Inst ? Inst->carListIndex : 0; }
bool Map::IsCourtGame() { return Inst && !Inst->CourtGameList.empty(); }
bool Map::IsScanCarGame() { return Inst && Inst->ScanCarGameId != 0; }
bool Map::IsBreakCarGame() { return Inst && Inst->BreakCarId != 0; }
// Without a map this gives 1 while IsBreakCarGame gives false, so the id alone does not tell
// whether such a game is on. GetScanCarGameId behaves the same way.
int Map::GetBreakCarId() { return Inst ? Inst->BreakCarId : 1; }
int Map::GetScanCarGameId() { return Inst ? Inst->ScanCarGameId : 1; }
int Map::GetScanCarGameNumber() { return Inst ? Inst->ScanCarNumber : 0; }
int Map::GetScanCarLimitSpeed() { return Inst ? Inst->ScanCarLimitSpeed : 0; }
int Map::GetWantedHeadId() { return Inst ? Inst->wantedHeadId : 0; }
bool Map::WantedIsGirl() { return Inst ? Inst->wantedIsGirl : true; }
int Map::GetWantedTipsKey() { return Inst ? Inst->wantedTipsKey : 1001; }
Peaple* Map::GetCourtGameDriver() { return Inst ? Inst->CourtGameDriver.Get() : nullptr; }

const Map_CourtGameItem* Map::GetCourtGameItem(int key) {
  Map* m = Inst.Get();
  if (!m) return nullptr;
  // The first item with the key wins if a key occurs twice. The returned pointer leads into
  // CourtGameList, so it must not be kept beyond a change to that list or the life of the map.
  for (const Map_CourtGameItem& item : m->CourtGameList)
    if (item.Key == key) return &item;
  return nullptr;
}

engine::Transform* Map::GetCarBubble() {
  Car* car = NowCar();
  // Null before the first car is current, and also for a car that has no bubble position set.
  return car ? car->bubblePos.Get() : nullptr;
}

}  // namespace game
