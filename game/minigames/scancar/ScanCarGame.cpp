/*
 * Runs the traffic queue, the officer's aim and the verdict on each stopped car. Update launches
 * cars from carList onto runCarList and turns the officer, but rests while IsStop is set. A stop
 * begins in PullOver, in SpringCar or with a contact of the police car; StopAllCar then freezes
 * the road, and MagnetCar or SpringCarFinish compares the speed with the limit and shows a banner.
 * The banner's callback clears the road and ends in GoOn, which releases the traffic, unless the
 * catch was the winning one. CheakDay works apart from this, on templates alone.
 */
#include "game/minigames/scancar/ScanCarGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/resources/TemplateQuery.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Role.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGameSpring.h"
#include "game/minigames/scancar/ScanCarGun.h"
#include "game/minigames/scancar/ScanCarUI.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

engine::Handle<ScanCarGame> ScanCarGame::Inst;
ENGINE_STATIC(ScanCarGame::Inst);

// CheakDay looks for the references among these fields by the same strings, so names must change
// in both places.
void ScanCarGame::Describe(engine::TypeBuilder<ScanCarGame>& t) {
  t.Field("CameraPos", &ScanCarGame::CameraPos)
      .Field("roleCameraPos", &ScanCarGame::roleCameraPos)
      .Field("gun", &ScanCarGame::gun)
      .Field("endPos", &ScanCarGame::endPos)
      .Field("carGroup", &ScanCarGame::carGroup)
      .Field("LookCameraPos", &ScanCarGame::LookCameraPos)
      .Field("magnet", &ScanCarGame::magnet)
      .Field("limitPos", &ScanCarGame::limitPos)
      .Field("plice", &ScanCarGame::plice)
      .Field("spring", &ScanCarGame::spring)
      .Field("CarMoveGapTime", &ScanCarGame::CarMoveGapTime);
}

// ---- set-up ------------------------------------------------------------------------------------

void ScanCarGame::Start() {
  ScanCarUI::Create();
  Inst = this;
  carList.clear();
  runCarList.clear();
  // Inactive children are asked for as well, since traffic cars are switched off while they wait.
  if (engine::Transform* group = carGroup.Get())
    for (ScanCar* car : group->gameObject()->GetComponentsInChildren<ScanCar>(true)) carList.emplace_back(car);
  CameraManager::SetTarget(CameraPos.Get(), 0);
  Role::MoveTarget(roleCameraPos.Get(), Role::shoot_ScanCar, 0, 0);
  role = Role::Inst.Get();
  if (Role* r = role.Get()) {
    r->transform()->SetLocalScale(Vector3(RoleScale));
    // The gun keeps its offset, now from the officer, and turns with the officer.
    if (engine::Transform* g = gun.Get()) {
      // Both values are read before the parent changes and written back afterwards, so the same
      // local numbers now count from the officer. With local scale 1 the gun takes on the
      // officer's scale.
      const Vector3 at = g->localPosition();
      const Vector3 angles = g->localEulerAngles();
      g->SetParent(r->transform(), false);
      g->SetLocalPosition(at);
      g->SetLocalEulerAngles(angles);
      g->SetLocalScale(Vector3(1));
      g->gameObject()->SetActive(true);
    }
    // Aim adds to this angle, so the first drag continues from the pose the officer already has.
    roleRotation = r->transform()->localEulerAngles();
  }
  // A full timer sends the first car off in the first running frame instead of one gap later.
  gapTime = CarMoveGapTime;
  // The height the magnet comes down from and returns to: a magnet placed at y 5 waits at 25.
  if (engine::Transform* m = magnet.Get()) magnetOutY = m->position().y + MagnetRise;
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::ScanCarGameStart);
}

// A day left before its win (the next level loads over it) takes its screen and engine sound along.
// (The handle in `Inst` already answers null for a controller being destroyed.)
void ScanCarGame::OnDestroy() { ScanCarUI::Close(); }

// ---- each frame --------------------------------------------------------------------------------

void ScanCarGame::Update() {
  if (IsStop) return;
  Launch();
  Aim();
}

float ScanCarGame::EndZ() const {
  engine::Transform* end = endPos.Get();
  return end ? end->position().z : 0;
}

// The launch timer only runs while the traffic does, and its remainder carries over.
void ScanCarGame::Launch() {
  gapTime += engine::Time::deltaTime();
  if (gapTime < CarMoveGapTime) return;
  gapTime -= CarMoveGapTime;
  while (!carList.empty() && !carList.front()) carList.erase(carList.begin());
  // An empty queue still uses up this launch, so a car that returns just afterwards waits for the
  // next one.
  if (carList.empty()) return;
  // The handle is copied before the erase, which would leave a reference to the front element
  // dangling.
  engine::Handle<ScanCar> car = carList.front();
  carList.erase(carList.begin());
  runCarList.push_back(car);
  car->Move(EndZ(), false);
}

void ScanCarGame::Aim() {
  Role* r = role.Get();
  if (engine::Input::GetMouseButtonDown(0)) mouseDown = engine::Input::mousePosition();
  if (!engine::Input::GetMouseButton(0)) return;
  mouseMove = engine::Input::mousePosition();
  // At least 1, so that a screen without a size cannot cause a division by zero.
  const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  // Both directions of a drag turn the same yaw. On a screen 1080 wide, 108 pixels to the right
  // add 9 degrees; raising mouse y by a tenth of the height takes 9 away.
  roleRotation.y += (mouseMove.x - mouseDown.x) / w * DragDegrees;
  roleRotation.y -= (mouseMove.y - mouseDown.y) / h * DragDegrees;
  // The stored angle itself is clamped, so a drag beyond the limit builds up no excess and the way
  // back takes effect at once.
  roleRotation.y = std::clamp(roleRotation.y, MinYaw, MaxYaw);
  if (r) r->transform()->SetLocalEulerAngles(roleRotation);
  // The anchor follows the pointer, so each frame adds just the new movement and not the whole
  // drag again.
  mouseDown = mouseMove;
}

// ---- the queue ---------------------------------------------------------------------------------

void ScanCarGame::AddCar(ScanCar* car) {
  ScanCarGame* g = Inst.Get();
  if (!g || !car) return;
  car->gameObject()->SetActive(false);
  g->RemoveFromRoad(car);
  // A car already waiting is not added twice, or it would be launched a second time while on the
  // road.
  if (std::find(g->carList.begin(), g->carList.end(), engine::Handle<ScanCar>(car)) == g->carList.end())
    g->carList.emplace_back(car);
}

void ScanCarGame::RemoveFromRoad(ScanCar* car) {
  std::erase(runCarList, engine::Handle<ScanCar>(car));
}

ScanCar* ScanCarGame::GetNearRunCar(engine::Transform* target) {
  // Cars drive towards lower z, so those still to come have a z at or above the target's. For a
  // target at 20 and cars at 15, 32 and 50 the answer is the one at 32. Of two equally near cars
  // the earlier in the list wins; with none in range the result is null.
  if (!target) return nullptr;
  ScanCar* best = nullptr;
  float gap = FarGap;
  const float z = target->position().z;
  for (auto& h : runCarList) {
    ScanCar* car = h.Get();
    if (!car) continue;
    const float carZ = car->transform()->position().z;
    if (carZ < z) continue;  // already past
    if (carZ - z < gap) {
      best = car;
      gap = carZ - z;
    }
  }
  return best;
}

// ---- stopping a car ----------------------------------------------------------------------------

void ScanCarGame::StopAllCar() {
  ScanCarGame* g = Inst.Get();
  if (!g) return;
  // Stays set through the verdict and its banner until GoOn clears it; meanwhile Update neither
  // launches nor aims, and further contacts of the police car are ignored.
  g->IsStop = true;
  ScanCarGun::SetVisible(false);
  for (auto& h : std::vector<engine::Handle<ScanCar>>(g->runCarList))
    if (ScanCar* car = h.Get()) car->Stop();
}

bool ScanCarGame::IsStopped() {
  ScanCarGame* g = Inst.Get();
  return !g || g->IsStop;
}

void ScanCarGame::PullOver() {
  ScanCarGame* g = Inst.Get();
  if (!g) return;
  ScanCar* police = g->plice.Get();
  // The car is chosen now, while the traffic still runs. InterceptCar halts the road once the
  // police car has reached the lane.
  ScanCar* car = police ? g->GetNearRunCar(police->transform()) : nullptr;
  if (!car) {
    // GoOn gives each running car a new drive and a new wheel spin, so the old tweens have to be
    // killed first. The pair also brings the buttons back.
    StopAllCar();
    g->GoOn();
    return;
  }
  CameraManager::SetMoveTarget(g->LookCameraPos.Get(), LookTime);
  police->InterceptCar(car);
  Common::PlaySoundEffect("Common:PoliceCar");
}

void ScanCarGame::SpringCar() {
  ScanCarGame* g = Inst.Get();
  if (!g) return;
  // Unlike PullOver this halts the road before looking for a car, so the strip goes out towards
  // standing traffic.
  StopAllCar();
  ScanCarGameSpring* strip = g->spring.Get();
  ScanCar* car = strip ? g->GetNearRunCar(strip->transform()) : nullptr;
  if (!car) {
    g->GoOn();
    return;
  }
  CameraManager::SetMoveTarget(g->LookCameraPos.Get(), LookTime);
  strip->DoOut(car);
}

// Strictly above: with a limit of 60, a car at 60 is a wrong stop and one at 61 a catch. The car
// must not be null; both callers check that first.
bool ScanCarGame::IsRight(const ScanCar* car) { return car->Speed > Map::GetScanCarLimitSpeed(); }

// ---- judging -----------------------------------------------------------------------------------

void ScanCarGame::MagnetCar(ScanCar* car, bool IsCollider) {
  ScanCarGame* g = Inst.Get();
  // Once the game is over no further car is judged, so a late tween or contact cannot open another
  // banner.
  if (!g || !car || ScanCarUI::IsOver()) return;
  engine::Handle<ScanCar> c(car);
  if (IsRight(car)) {
    // The hull goes off before the banner, and the car does not come back to the queue after a
    // catch.
    car->HideAll();
    ScanCarUI::ShowRightCar(g->Guard([g, c] { g->Caught(c.Get(), true, true); }));
    return;
  }
  ScanCarUI::ShowWrongCar(g->Guard([g, c, IsCollider] {
    // The traffic resumes when the police car is out of the lane, or at once if there is no police
    // car.
    auto policeOut = g->Guard([g] {
      if (ScanCar* p = g->plice.Get()) p->MoveOut(g->Guard([g] { g->GoOn(); }));
      else g->GoOn();
    });
    ScanCar* wrong = c.Get();
    // A car that was pulled in is still on runCarList, so GoOn drives it on from where it stands.
    // A car that vanished during the banner takes this way too, since there is nothing left to
    // clear.
    if (!IsCollider || !wrong) {
      // The car stays in the lane and drives on once the police car has left it.
      policeOut();
      return;
    }
    // A car run into goes to the end of the road and back to the queue.
    g->RemoveFromRoad(wrong);
    // The car is already off runCarList, so GoOn will not drive it a second time; Reset puts it
    // into the queue on arrival. The police car leaves after that, even if the car is gone by
    // then.
    Tweens::MoveZ(wrong->transform(), g->EndZ(), ClearTime).OnComplete(g->Guard([c, policeOut] {
      if (ScanCar* w = c.Get()) w->Reset();
      policeOut();
    }));
  }));
}

void ScanCarGame::SpringCarFinish(ScanCar* car, bool IsCollider) {
  ScanCarGame* g = Inst.Get();
  if (!g || !car || ScanCarUI::IsOver()) return;
  engine::Handle<ScanCar> c(car);
  if (IsRight(car)) {
    // A car the strip touched is not lifted, while one it pulled in goes up on the magnet. The
    // police car took no part and is not sent away.
    ScanCarUI::ShowRightCar(g->Guard([g, c, IsCollider] { g->Caught(c.Get(), !IsCollider, false); }));
    return;
  }
  // Whether the strip touched the car or pulled it in, the traffic goes on after the banner.
  ScanCarUI::ShowWrongCar(g->Guard([g, c, IsCollider] {
    // A touched car goes straight back to the queue; otherwise it stays on runCarList and GoOn
    // lets it drive on.
    if (ScanCar* wrong = c.Get(); wrong && IsCollider) wrong->Reset();
    g->GoOn();
  }));
}

// A right stop after its banner: off the road, up on the magnet (or gone at once after the
// strip pushed it off the road), counted, and the traffic goes on unless that was the win.
void ScanCarGame::Caught(ScanCar* car, bool lift, bool policeOut) {
  if (!car) return;
  // It is not put into carList either, so a caught car is never launched again and counts once.
  RemoveFromRoad(car);
  engine::Handle<ScanCar> c(car);
  // The common end of both ways: it runs after the lift, or at once without one.
  auto counted = Guard([this, c, policeOut] {
    if (ScanCar* caught = c.Get()) caught->gameObject()->SetActive(false);
    // A true result returns before GoOn, so IsStop stays set and no more cars start.
    if (ScanCarUI::AddValue()) return;
    ScanCar* police = plice.Get();
    if (policeOut && police)
      police->MoveOut(Guard([this] { GoOn(); }));
    else
      GoOn();
  });
  if (lift)
    LiftCar(car, counted);
  else
    counted();
}

void ScanCarGame::LiftCar(ScanCar* car, std::function<void()> lifted) {
  engine::Transform* m = magnet.Get();
  engine::Transform* top = car->carTop.Get();
  // Without a magnet the callback still has to run, because the counting and the restart of the
  // traffic hang on it.
  if (!m) {
    lifted();
    return;
  }
  // The magnet aims for the roof point, or for the car's own position if it has no "carTop".
  const Vector3 grip = top ? top->position() : car->transform()->position();
  m->gameObject()->SetActive(true);
  // Placed straight above the grip, so that both moves are purely vertical: with a grip at y 3 and
  // magnetOutY 25 it goes from 25 down to 3 and back up.
  m->SetPosition(Vector3(grip.x, magnetOutY, grip.z));
  engine::Handle<ScanCar> c(car);
  Tweens::MoveY(m, grip.y, MagnetTime).OnComplete(Guard([this, c, m = engine::Handle<engine::Transform>(m), lifted] {
    engine::Transform* mt = m.Get();
    // Parented with its world position kept, the car does not jump and rises along with the
    // magnet.
    if (ScanCar* held = c.Get(); held && mt) held->transform()->SetParent(mt, true);
    if (!mt) {
      lifted();
      return;
    }
    Tweens::MoveY(mt, magnetOutY, MagnetTime).OnComplete(Guard([lifted] { lifted(); }));
  }));
}

// ---- going on ----------------------------------------------------------------------------------

void ScanCarGame::GoOn() {
  // The buttons return when the camera has arrived, BackTime after the traffic itself was
  // released.
  CameraManager::SetTarget(CameraPos.Get(), BackTime, [] { ScanCarUI::SetButtonVisible(true); });
  IsStop = false;
  ScanCarGun::SetVisible(true);
  const float z = EndZ();
  // A copy is walked because a car that ends its run goes through Reset and AddCar, which erases
  // it from runCarList.
  for (auto& h : std::vector<engine::Handle<ScanCar>>(runCarList))
    if (ScanCar* car = h.Get()) car->Move(z, true);
}

void ScanCarGame::ClearRunCarSpeed() {
  ScanCarGame* g = Inst.Get();
  if (!g) return;
  // Cars waiting in carList keep their gauges.
  for (auto& h : g->runCarList)
    if (ScanCar* car = h.Get()) car->ClearSpeed();
}

engine::Transform* ScanCarGame::GetLimitPos() {
  ScanCarGame* g = Inst.Get();
  return g ? g->limitPos.Get() : nullptr;
}

// ---- the content check ------------------------------------------------------------------------

namespace {

// A field that is missing or not a number yields the fallback, not a fault.
int IntField(const engine::TemplateComponent& c, const char* name, int fallback) {
  const engine::TemplateField* f = engine::FindTemplateField(c, name);
  return f && f->value.is_number() ? f->value.get<int>() : fallback;
}

// The node a reference field names, or -1 when it names none.
int ReferencedNode(const engine::TemplateComponent& c, const char* name) {
  const engine::TemplateField* f = engine::FindTemplateField(c, name);
  return f && !f->targets.empty() ? f->targets.front().second : -1;
}

// Climbs the parent indices until one is negative. A node counts as below itself.
bool IsBelow(const engine::Template& tpl, int node, int ancestor) {
  for (int n = node; n >= 0; n = tpl.nodes()[static_cast<size_t>(n)].parent)
    if (n == ancestor) return true;
  return false;
}

}  // namespace

std::vector<std::string> ScanCarGame::CheakDay(const std::string& mapPath) {
  std::vector<std::string> faults;
  const auto map = engine::Resources::LoadTemplate(mapPath);
  if (!map) return faults;  // a map that does not load is reported by the template check itself
  const engine::TemplateComponent* day = engine::FindTemplateComponent(map->root(), "Map");
  if (!day) return faults;
  const int id = IntField(*day, "ScanCarGameId", 0);
  if (id == 0) return faults;
  const int number = IntField(*day, "ScanCarNumber", 0);
  const int limit = IntField(*day, "ScanCarLimitSpeed", 0);
  const std::string where = mapPath + ".json: ";
  // No return here: the trap's own template is still examined, so one run can report faults of
  // both.
  if (number < 1)
    faults.push_back(where + "ScanCarNumber is " + std::to_string(number) + ": the speed trap needs at least one catch");
  const std::string gamePath = TemplatePath(id);
  std::string error;
  const auto game = engine::Resources::LoadTemplate(gamePath, &error);
  if (!game) {
    faults.push_back(where + "the speed trap " + std::to_string(id) + " has no template \"" + gamePath + "\": " + error);
    return faults;
  }
  const std::string at = gamePath + ".json: ";
  const engine::TemplateComponent* controller = engine::FindTemplateComponent(game->root(), "ScanCarGame");
  if (!controller) {
    faults.push_back(at + "root node: no ScanCarGame");
    return faults;
  }
  for (const char* field : {"CameraPos", "roleCameraPos", "gun", "endPos", "carGroup", "LookCameraPos", "magnet",
                            "limitPos", "plice", "spring"})
    if (ReferencedNode(*controller, field) < 0) faults.push_back(at + "ScanCarGame names no " + field);
  // If carGroup names no node this is -1 and no car counts as fast, in line with Start, which
  // would queue none.
  const int group = ReferencedNode(*controller, "carGroup");
  int fast = 0;
  const auto& nodes = game->nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    const engine::TemplateComponent* car = engine::FindTemplateComponent(nodes[n], "ScanCar");
    if (!car) continue;
    // A template that leaves Speed out gets the component's own default, so the check judges the
    // speed the car would have.
    const int speed = IntField(*car, "Speed", ScanCar::DefaultSpeed);
    if (speed <= 0)
      faults.push_back(at + "node \"" + game->NodePath(static_cast<int>(n)) + "\": ScanCar Speed is " +
                       std::to_string(speed) + ": the car could never drive");
    const engine::TemplateField* police = engine::FindTemplateField(*car, "IsPolice");
    const bool isPolice = police && police->value.is_boolean() && police->value.get<bool>();
    // The same strict comparison as in IsRight, and limited to cars below carGroup, the ones Start
    // puts into the queue.
    if (!isPolice && group >= 0 && IsBelow(*game, static_cast<int>(n), group) && speed > limit) ++fast;
  }
  // A caught car never returns, so each fast car can give one catch at most. With a limit of 60,
  // speeds 45, 60 and 80 and two catches required, just one car is fast and the day is reported.
  if (number >= 1 && fast < number)
    faults.push_back(where + "the speed trap " + std::to_string(id) + " has " + std::to_string(fast) +
                     " cars faster than the limit " + std::to_string(limit) + " but " + std::to_string(number) +
                     " catches win the day: it can never be won");
  return faults;
}

}  // namespace game
