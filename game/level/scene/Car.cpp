/*
 * Runs one vehicle through its visit to the checkpoint. Awake finds the driver and draws the
 * plate, MoveTarget drives the car up, and WindowDown hands the driver to the level UI and starts
 * the dialogue. From there the scene can search or arrest the driver, cut the car open, or let the
 * sniper's shot roll it over. IsDriverOutCar links these steps: Search and CarCut set it, and the
 * next move seats the driver again and clears it. Derived vehicles replace the virtual steps and
 * keep the rest.
 */
#include "game/level/scene/Car.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/CarCollision.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"
#include "game/minigames/search/SearchUI.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

namespace {
constexpr int kShootWheelIndex = 2;
constexpr float kRollUpForce = 50;
constexpr float kRollForwardForce = 100;
constexpr float kCrashListenDelay = 0.5f;
}  // namespace

// Fills Pattern with "A" at index 0 to "Z" at index 25, which DrawPlate picks from.
Car::Car() {
  for (char c = 'A'; c <= 'Z'; ++c) Pattern.emplace_back(1, c);
}

void Car::Describe(engine::TypeBuilder<Car>& t) {
  t.Field("ArrestCameraOffY", &Car::ArrestCameraOffY)
      .Field("ArrestPeapleFromCameraOffZ", &Car::ArrestPeapleFromCameraOffZ)
      .Field("wheel", &Car::wheel)
      .Field("IDF", &Car::IDF)
      .Field("IDB", &Car::IDB)
      .Field("cutGroup", &Car::cutGroup)
      .Field("carcutDriverPos", &Car::carcutDriverPos)
      .Field("ARole", &Car::ARole)
      .Field("ACamera", &Car::ACamera)
      .Field("BRole", &Car::BRole)
      .Field("BCamera", &Car::BCamera)
      .Field("window", &Car::window)
      .Field("windowDownPos", &Car::windowDownPos)
      .Field("driverParent", &Car::driverParent)
      .Field("trunkgameRolePos", &Car::trunkgameRolePos)
      .Field("trunkgameRoleCamerPos", &Car::trunkgameRoleCamerPos)
      .Field("FrontTrunkgameRolePos", &Car::FrontTrunkgameRolePos)
      .Field("FrontTrunkgameRoleCamerPos", &Car::FrontTrunkgameRoleCamerPos)
      .Field("bubblePos", &Car::bubblePos)
      .Field("CCameraPostion", &Car::CCameraPostion)
      .Field("CCameraRatotion", &Car::CCameraRatotion)
      .Field("matchNumber", &Car::matchNumber);
}

// ---- creation --------------------------------------------------------------------------------

std::string Car::DrawPlate() const {
  std::string p;
  for (int i = 0; i < 2; ++i) p += Pattern[static_cast<size_t>(engine::Random::RangeInt(0, 26))];
  for (int i = 0; i < 3; ++i) p += static_cast<char>('0' + engine::Random::RangeInt(0, 10));
  return p;
}

void Car::Awake() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) {
    boxCollider = box;
    // The collider stays off until OpenCollider, which Roll also calls.
    box->SetEnabled(false);
  }
  if (engine::Transform* seat = driverParent.Get())
    if (Peaple* p = seat->gameObject()->GetComponentInChildren<Peaple>(false)) driver = p;
  // A missing wheel still gets an entry, so that wheelRest_[i] belongs to wheel[i] in SpinWheels.
  for (auto& w : wheel) wheelRest_.push_back(w ? w->localEulerAngles() : Vector3(0));
  plate_ = DrawPlate();
  if (engine::TextMesh* f = IDF.Get()) f->text = plate_;
  if (engine::TextMesh* b = IDB.Get()) b->text = plate_;
  if (Peaple* d = driver.Get()) {
    std::string card = plate_;
    // A "different" plate on the card must really differ, or the plate check could not fail.
    if (d->CarIdIsDifferent)
      do card = DrawPlate();
      while (card == plate_);
    d->carId = card;
  } else {
    engine::Log::Warning("Car: ", gameObject()->name(), " has no driver below its driverParent; no card plate is written");
  }
  // Comes last so that a derived vehicle finds its driver and plate already set.
  SuperAwake();
}

// ---- moves -----------------------------------------------------------------------------------

void Car::SeatDriver(int state) {
  Peaple* d = driver.Get();
  IsDriverOutCar = false;
  if (!d) return;
  d->SetNormal();
  d->SetAction(static_cast<Peaple::State>(state), true);
}

void Car::SpinWheels() {
  // Each car spins its own wheels under its own id: the end of one car's drive must not stop the
  // wheels of the car driving up behind it.
  Tweens::Kill(static_cast<const engine::Object*>(this));
  for (size_t i = 0; i < wheel.size(); ++i) {
    engine::Transform* w = wheel[i].Get();
    if (!w) continue;
    const Vector3 rest = wheelRest_[i];
    // A stopped wheel can stand at any angle. Without this reset, one left at 90 degrees would
    // turn only 270 in its first round and the speed would jump. A full turn ends in the rest
    // pose, so the restart does not show.
    w->SetLocalEulerAngles(rest);
    Tweens::LocalRotate(w, {rest.x + 360, rest.y, rest.z}, kWheelTurnTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(static_cast<const engine::Object*>(this));
  }
}

void Car::StopWheels() { Tweens::Kill(static_cast<const engine::Object*>(this)); }

bool Car::WheelsSpinning() const { return Tweens::IsTweening(static_cast<const engine::Object*>(this)); }

void Car::DriveTo(engine::Transform* target, float time, float delay, std::function<void()> arrived) {
  engine::Transform* t = transform();
  // The car keeps its own height; only x and z come from the target.
  const Vector3 to{target->position().x, t->position().y, target->position().z};
  // The drive runs under the transform as its id and the wheels under the car, so killing the
  // wheel tweens leaves the drive running.
  Tweens::Move(t, to, time).SetDelay(delay).SetEase(engine::Ease::Linear).SetId(t).OnComplete(std::move(arrived));
}

void Car::MoveTarget(engine::Transform* target, float time, float delay, bool IsGoAway, ED_Void finishCall) {
  if (!target) return;
  Common::PlaySoundEffect(IsGoAway ? "Common:cargoaway" : "Common:Drive");
  // The flag is read here before SeatDriver clears it: a driver who was out gets drive, one still
  // seated gets TransitionDrive.
  SeatDriver(IsDriverOutCar ? Peaple::drive : Peaple::TransitionDrive);
  SpinWheels();
  DriveTo(target, time, delay, [stop = Guard([this] { StopWheels(); }), IsGoAway, finishCall] {
    if (!IsGoAway) {
      Common::StopSoundEffect("Common:Drive");
      Common::PlaySoundEffect("Common:Brake");
    }
    // The wheels must stop before finishCall. If finishCall starts this car's next move, a later
    // stop would kill the wheels that move has just set turning.
    stop();
    if (finishCall) finishCall.Invoke();
  });
}

// Glides to the target's place and heading together. Unlike MoveTarget it leaves the wheels, the
// sounds and the driver's pose alone.
void Car::Follow(engine::Transform* target, float time) {
  if (!target) return;
  engine::Transform* t = transform();
  const Vector3 to{target->position().x, t->position().y, target->position().z};
  Tweens::Move(t, to, time).SetEase(engine::Ease::Linear);
  Tweens::Rotate(t, target->eulerAngles(), time, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
}

// ---- at the barrier --------------------------------------------------------------------------

void Car::WindowDown() {
  engine::Transform* glass = window.Get();
  engine::Transform* down = windowDownPos.Get();
  // A vehicle without a window to lower goes straight to the hand-over, or the driver would never
  // reach the level UI.
  if (!glass || !down) {
    WindowDownFinish();
    return;
  }
  Tweens::MoveY(glass, down->position().y, kWindowTime).SetEase(engine::Ease::Linear).OnComplete(Guard([this] {
    WindowDownFinish();
  }));
}

// The UI gets the driver before the papers are handled and the dialogue starts. SetDriver is
// called with null when there is no driver.
void Car::WindowDownFinish() {
  Peaple* d = driver.Get();
  LevelUI::SetDriver(d);
  DriverJiazhaoAction();
  if (d) d->DoDialogue(false);
}

void Car::DriverJiazhaoAction() {
  Peaple* d = driver.Get();
  if (!d) return;
  // A driver with a nonzero headId or a fake card plays exitCar; the others go on through
  // CarWindowDownFinish.
  if (d->headId != 0 || d->IsFakeCard)
    d->SetAction(Peaple::exitCar, true);
  else
    d->CarWindowDownFinish();
}

void Car::Arrest(engine::Transform* target) {
  Peaple* d = driver.Get();
  if (!d || !target) return;
  d->SetAction(Peaple::beibu, true);
  engine::Transform* cam = CameraManager::Inst ? CameraManager::Inst->transform() : nullptr;
  // Without a camera manager the target's position takes the camera's place.
  const Vector3 c = cam ? cam->position() : target->position();
  // The driver stands level with the target but in line with the camera: with the camera at z 10
  // and the default offset of 0.75, at z 10.75.
  d->transform()->SetPosition({c.x, target->position().y, c.z + ArrestPeapleFromCameraOffZ});
  d->transform()->SetEulerAngles(target->eulerAngles());
  OutCarSomeThing();
  if (ArrestCameraOffY != 0 && cam) cam->SetPosition(cam->position() + Vector3(0, ArrestCameraOffY, 0));
}

void Car::Search(engine::Transform* target) {
  Peaple* d = driver.Get();
  // Set even without a driver, so the next move still picks the drive state.
  IsDriverOutCar = true;
  if (!d) return;
  d->SetAction(Peaple::jiancha, true);
  if (target) d->transform()->SetPositionAndRotation(target->position(), target->rotation());
  SearchUI::SetItem(d->GetSearchItemListNum());
}

void Car::CarCut() {
  IsDriverOutCar = true;
  if (Peaple* d = driver.Get()) {
    d->SetAction(Peaple::jiancha, true);
    if (engine::Transform* at = carcutDriverPos.Get())
      d->transform()->SetPositionAndRotation(at->position(), at->rotation());
  }
  carcutList.clear();
  int items = 0;
  if (engine::Transform* group = cutGroup.Get())
    for (Scratch* s : group->gameObject()->GetComponentsInChildren<Scratch>(false)) carcutList.emplace_back(s);
  // One slot for each piece the panels' cuts reveal: an inactive piece, or one behind an
  // inactive panel, would leave a slot that never fills and the game would never end.
  for (const auto& h : carcutList)
    if (Scratch* s = h.Get()) items += static_cast<int>(s->Items().size());
  // The slot count is the sum over all panels: two panels with 2 and 3 pieces give 5. It is set
  // before the first panel appears a second later.
  CarCutUI::SetItem(items);
  DelayDoSomeThing::DoThing(kCutPanelDelay, Guard([this] { DoCarCut(); }), engine::Handle<engine::Object>(this));
}

// Each call shows one panel and moves the index on, even past a panel that no longer exists. After
// the last panel a call does nothing.
void Car::DoCarCut() {
  if (carCutIndex >= static_cast<int>(carcutList.size())) return;
  if (Scratch* s = carcutList[static_cast<size_t>(carCutIndex)].Get()) s->Show();
  carCutIndex += 1;
}

void Car::DriverShoukao() {
  if (Peaple* d = driver.Get()) d->ShowShoukao();
}

void Car::DriverDoDialogue(bool IsCheakOver) {
  if (Peaple* d = driver.Get()) d->DoDialogue(IsCheakOver);
}

void Car::CheakSearchItem(Magnifying* magnify) {
  if (Peaple* d = driver.Get()) d->CheakSearchItem(magnify);
}

void Car::OpenCollider() {
  if (engine::BoxCollider* b = boxCollider.Get()) b->SetEnabled(true);
}

// ---- the snipe ending ------------------------------------------------------------------------

engine::Transform* Car::ShootWheel() const {
  return wheel.size() > static_cast<size_t>(kShootWheelIndex) ? wheel[kShootWheelIndex].Get() : nullptr;
}

void Car::ShowShootWheel() {
  engine::Transform* w = ShootWheel();
  if (!w) {
    engine::Log::Warning("Car: ", gameObject()->name(), " has no third wheel for the sniper");
    return;
  }
  engine::GameObject* go = w->gameObject();
  if (!go->GetComponent<engine::OutlineHighlight>()) go->AddComponent<engine::OutlineHighlight>();
  if (auto* o = go->GetComponent<engine::OutlineHighlight>()) o->SetEnabled(true);
  w->SetLocalEulerAngles({0, 0, 0});
  auto* box = go->AddComponent<engine::BoxCollider>();
  // Only the depth is replaced; width and height stay as the new collider has them.
  box->SetSize({box->size().x, box->size().y, kShootWheelDepth});
  const int layer = engine::Layers::NameToLayer("scoundrel");
  // A negative number means there is no layer of that name, and the wheel then keeps its own.
  if (layer >= 0) go->SetLayer(layer);
}

void Car::HideShootWheel() {
  if (engine::Transform* w = ShootWheel())
    if (auto* o = w->gameObject()->GetComponent<engine::OutlineHighlight>()) o->SetEnabled(false);
}

// Pushes the car up and forward at the shot wheel. A force applied away from the centre of mass
// also turns the body, which tips the car. The collider is switched on first so that the rolling
// body can hit things.
void Car::Roll() {
  OpenCollider();
  auto* body = gameObject()->GetComponent<engine::Rigidbody>();
  if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
  engine::Transform* w = ShootWheel();
  const Vector3 at = w ? w->position() : transform()->position();
  body->AddForceAtPosition({0, kRollUpForce, 0}, at, engine::ForceMode::Force);
  body->AddForceAtPosition({0, 0, kRollForwardForce}, at, engine::ForceMode::Force);
  // The delayed call holds a handle, not the car, because the car may be gone half a second later.
  // Contacts before then make no crash sound, as the listener is not there yet.
  engine::Handle<engine::GameObject> go(gameObject());
  DelayDoSomeThing::DoThing(kCrashListenDelay, [go] {
    if (engine::GameObject* g = go.Get())
      if (!g->GetComponent<CarCollision>()) g->AddComponent<CarCollision>();
  });
}

}  // namespace game
