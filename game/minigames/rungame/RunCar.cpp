#include "game/minigames/rungame/RunCar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Role.h"
#include "game/minigames/rungame/AiPath.h"
#include "game/minigames/rungame/CarColor.h"
#include "game/minigames/rungame/PosLimit.h"
#include "game/minigames/rungame/RunGame.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Vector3;

namespace {
// The spin of every chase car's wheels shares one id, so that the end of the chase stops them all.
constexpr const char* kWheelId = "wheel";
constexpr float kCameraToArrestTime = 0.25f;

engine::Transform* DirectChild(engine::Transform* t, std::string_view name) {
  for (int i = 0; i < t->childCount(); ++i)
    if (engine::Transform* c = t->GetChild(i); c->gameObject()->name() == name) return c;
  return nullptr;
}
}  // namespace

void RunCar::Describe(engine::TypeBuilder<RunCar>& t) {
  t.Field("IsRole", &RunCar::IsRole)
      .Field("NormalSpeed", &RunCar::NormalSpeed)
      .Field("ZSpeed", &RunCar::ZSpeed)
      .Field("XSpeed", &RunCar::XSpeed)
      .Field("minZSpeedTime", &RunCar::minZSpeedTime)
      .Field("IsMove", &RunCar::IsMove);
}

void RunCar::Awake() {
  engine::GameObject* go = gameObject();
  rigi = go->GetComponent<engine::Rigidbody>();
  carColorList.clear();
  for (CarColor* c : go->GetComponentsInChildren<CarColor>(false)) {
    c->Init();
    carColorList.emplace_back(c);
  }
  CarHead = DirectChild(transform(), "CarHead");
  CarTail = DirectChild(transform(), "CarTail");
  if (!CarHead || !CarTail)
    engine::Log::Error("RunCar: ", go->name(), " needs the children \"CarHead\" and \"CarTail\"; the catch cannot be judged");
  if (IsRole) return;
  runGame_cameraPos = DirectChild(transform(), "runGame_cameraPos");
  runGame_rolePos = DirectChild(transform(), "runGame_rolePos");
}

void RunCar::SetData(AiPath* path) {
  engine::GameObject* go = gameObject();
  engine::Rigidbody* body = go->GetComponent<engine::Rigidbody>();
  if (!body) body = go->AddComponent<engine::Rigidbody>();
  body->SetConstraints(BodyConstraints);
  body->SetMass(BodyMass);
  // The chase places the car every frame; nothing else is to move it.
  body->SetUseGravity(false);
  body->SetIsKinematic(true);
  rigi = body;
  aiPath = path;
  if (engine::BoxCollider* box = go->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void RunCar::StartMove(RunCar* otherCar) {
  other = otherCar;
  if (IsRole) {
    Common::PlaySoundEffect("Common:PoliceCarLoop");
    // The police car closes the starting gap in CatchTime seconds at its cruising speed.
    const float gap = otherCar ? otherCar->transform()->position().z - transform()->position().z : 0.0f;
    NormalSpeed += gap / CatchTime;
    if (engine::BoxCollider* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  }
  ZSpeed = NormalSpeed;
  pos = transform()->position();
  IsMove = true;
  if (engine::Rigidbody* body = rigi.Get()) body->SetIsKinematic(false);
  SpinWheels();
}

void RunCar::SpinWheels() {
  Car* car = gameObject()->GetComponent<Car>();
  if (!car) return;
  // The drive to the chase anchor left the car's own spin running; the chase spins them now.
  engine::Tweens::Kill(static_cast<const engine::Object*>(car));
  for (auto& h : car->wheel) {
    engine::Transform* w = h.Get();
    if (!w) continue;
    const Vector3 e = w->localEulerAngles();
    engine::Tweens::LocalRotate(w, Vector3(e.x + 360, e.y, e.z), WheelTurnTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(std::string(kWheelId));
  }
}

void RunCar::Update() {
  if (!IsMove) return;
  const float dt = engine::Time::deltaTime();
  engine::Rigidbody* body = rigi.Get();
  // The car runs the course the chase gives it: a bump into a barrier or the other car may
  // shove its body, but not move it off that course.
  pos.z += ZSpeed * dt;
  if (IsRole) {
    if (CheakCatch()) return;
    Steer();
  } else {
    FollowPath(dt);
  }
  if (body) {
    // Only the placing moves the car: what a bump gave its body is taken away again.
    body->SetVelocity(Vector3(0));
    body->SetAngularVelocity(Vector3(0));
    body->MovePosition(pos);
  } else {
    transform()->SetPosition(pos);
  }
  CountDownSlowDown(dt);
}

bool RunCar::CheakCatch() {
  RunCar* o = other.Get();
  engine::Transform* head = CarHead.Get();
  engine::Transform* tail = o ? o->CarTail.Get() : nullptr;
  if (!head || !tail) return false;
  const double gap = static_cast<double>(tail->position().z) - static_cast<double>(head->position().z);
  if (gap > CatchGap) return false;
  RunGame::Caught();
  return true;
}

void RunCar::Steer() {
  const engine::Vector2 touch = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    mousePos = Vector3(touch.x, touch.y, 0);
    IsMouseDowm = true;
  }
  if (engine::Input::GetMouseButton(0) && IsMouseDowm) {
    mouseMovePos = Vector3(touch.x, touch.y, 0);
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    pos.x += PosLimit::GetDis() * ((mouseMovePos.x - mousePos.x) / width * SteerPerScreen);
    pos.x = PosLimit::CheakPos(pos.x);
    mousePos = mouseMovePos;
  }
  if (engine::Input::GetMouseButtonUp(0)) IsMouseDowm = false;
}

void RunCar::FollowPath(float dt) {
  engine::Transform* t = target.Get();
  if (!t) {
    TakeNextTarget();
    return;
  }
  pos.x += XSpeed * dt;
  if (pos.z >= t->position().z) {
    pos = t->position();
    target = nullptr;
  }
}

// A waypoint at or behind the car could not be reached by running forward (and one level with
// it would give no time at all to get across): it is passed over for the next one ahead.
void RunCar::TakeNextTarget() {
  AiPath* path = aiPath.Get();
  const float z = pos.z;
  engine::Transform* next = path ? path->GetPos() : nullptr;
  while (next && next->position().z <= z) {
    engine::Log::Warning("RunCar: the waypoint ", next->gameObject()->name(), " is not ahead of ", gameObject()->name(),
                         "; it is skipped");
    next = path->GetPos();
  }
  target = next;
  if (!next || ZSpeed <= 0) {
    XSpeed = 0;
    return;
  }
  XSpeed = (next->position().x - pos.x) / ((next->position().z - z) / ZSpeed);
}

void RunCar::CountDownSlowDown(float dt) {
  if (minZSpeedTime <= 0) return;
  minZSpeedTime -= dt;
  if (minZSpeedTime <= 0) EndSlowDown();
}

void RunCar::EndSlowDown() {
  minZSpeedTime = 0;
  ZSpeed = NormalSpeed;
  SetFlash(false);
}

void RunCar::SetFlash(bool on) {
  for (auto& h : carColorList)
    if (CarColor* c = h.Get()) on ? c->SetFlashRed() : c->StopFlash();
}

void RunCar::Crash(float time) {
  if (minZSpeedTime == 0) {
    minZSpeedTime = time;
    ZSpeed = MinZSpeed;
    SetFlash(true);
    return;
  }
  minZSpeedTime = std::max(minZSpeedTime, time);
}

void RunCar::StopMove() {
  engine::Tweens::Kill(std::string(kWheelId));
  if (Car* car = gameObject()->GetComponent<Car>()) engine::Tweens::Kill(static_cast<const engine::Object*>(car));
  IsMove = false;
  if (minZSpeedTime > 0) EndSlowDown();
  // The car stays where it is.
  if (engine::Rigidbody* body = rigi.Get()) {
    body->SetVelocity(Vector3(0));
    body->SetIsKinematic(true);
  }
}

void RunCar::ReachedEffect() {
  Role::SetGunVisible(true);
  if (engine::Transform* spot = runGame_rolePos.Get()) Role::MoveTarget(spot, Role::shoot_Pose, 0);
  CameraManager::ClearRunGameTarget();
  auto won = [] {
    DelayDoSomeThing::ShowGameResult(true, RunGame::WinResultTime, [] { Common::StopSoundEffect("Common:PoliceCarLoop"); });
    QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::RunGameEnd);
  };
  engine::Transform* view = runGame_cameraPos.Get();
  // Without the arrest view (or a camera to move there) the win must still come.
  if (!view || !CameraManager::Inst) {
    engine::Log::Error("RunCar: ", gameObject()->name(), " has no \"runGame_cameraPos\" or no camera; the win follows at once");
    won();
    return;
  }
  CameraManager::SetMoveTarget(view, kCameraToArrestTime, won);
}

}  // namespace game
