/*
 * Moves a speed-trap car with tweens and hands its arrivals and contacts to ScanCarGame. Move
 * drives a car towards lower z while its wheels spin under a separate tween id; at the end of the
 * road Reset gives it back to the controller's queue. Stop freezes a run so that Move can take it
 * up again from the same place. The police car uses the sideways moves instead, and its stops end
 * in ScanCarGame::MagnetCar, either after InterceptCar has pulled a car in or directly from a
 * contact.
 */
#include "game/minigames/scancar/ScanCar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/Tweens.h"
#include "game/level/scene/Car.h"
#include "game/minigames/scancar/ScanCarGame.h"
#include "game/minigames/scancar/ScanCarUI.h"
#include "game/minigames/scancar/ScanCarUIItem.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

// ScanCarGame::CheakDay looks up both fields in the template by these strings, so a rename here
// has to be made there as well.
void ScanCar::Describe(engine::TypeBuilder<ScanCar>& t) {
  t.Field("IsPolice", &ScanCar::IsPolice).Field("Speed", &ScanCar::Speed);
}

ScanCar::ScanCar() = default;
ScanCar::~ScanCar() = default;

// Index 12 and generation 3 give "12:3wheel". The spin needs an id apart from the drive's, so that
// StopWheels can end it without ending the drive.
std::string ScanCar::WheelId() const {
  const auto id = transform()->Id();
  return std::to_string(id.index) + ":" + std::to_string(id.generation) + "wheel";
}

void ScanCar::Awake() {
  engine::GameObject* go = gameObject();
  boxCollider = go->GetComponent<engine::BoxCollider>();
  if (engine::Transform* top = transform()->Find("carTop")) carTop = top;
  StartPos = transform()->position();
  transform()->SetLocalScale(Vector3(CarScale));
  if (Car* model = go->GetComponent<Car>()) wheel = model->wheel;
  if (Speed <= 0)
    engine::Log::Error("ScanCar: ", go->name(), " has the speed ", Speed, "; it is driven at speed 1 instead");
  // The police car stays active and gets no hull; a traffic car is switched off until Move
  // launches it.
  if (IsPolice) return;
  GiveBodyCollider();
  go->SetActive(false);
}

// The laser and the police car meet the car's body: the hull of every mesh below "car".
void ScanCar::GiveBodyCollider() {
  engine::Transform* body = transform()->Find("car");
  if (!body) {
    engine::Log::Error("ScanCar: ", gameObject()->name(), " has no child \"car\"; the laser can never read it");
    return;
  }
  body->gameObject()->SetLayer(engine::Layers::NameToLayer("collision"));
  std::vector<Vector3> points;
  // Each vertex goes from its mesh's space to the world and from there into the body's space,
  // because the hull is attached to the body and not to the separate meshes.
  const engine::Matrix4 toBody = body->worldToLocalMatrix();
  for (engine::MeshFilter* f : body->gameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
    const engine::Mesh* mesh = f->sharedMesh().get();
    if (!mesh) continue;
    const engine::Matrix4 m = toBody * f->transform()->localToWorldMatrix();
    for (const Vector3& v : mesh->vertices()) points.push_back(Vector3(m * engine::Vector4(v, 1)));
  }
  engine::MeshCollider* hull = body->gameObject()->AddComponent<engine::MeshCollider>();
  hull->SetConvex(true);
  hull->SetConvexPoints(std::move(points));
  MeshCollider = hull;
}

void ScanCar::Update() {
  if (speed && IsUpdate) speed->UpdatePos();
}

// ---- driving -----------------------------------------------------------------------------------

void ScanCar::Move(float Z, bool IsGoOn) {
  // With IsGoOn false the run begins at StartPos; with true it continues where the car stands and
  // shows again the gauge that Stop hid.
  engine::Transform* t = transform();
  if (!IsGoOn)
    t->SetPosition(StartPos);
  else if (IsUpdate && speed)
    speed->SetVisible(true);
  gameObject()->SetActive(true);
  // Read after the jump to StartPos, so that a new launch is timed over the full road.
  const float z0 = t->position().z;
  if (!wheel.empty() && wheel.front()) {
    const Vector3 w = wheel.front()->localEulerAngles();
    wheelRotaion = w;
    for (auto& h : wheel) {
      engine::Transform* wt = h.Get();
      if (!wt) continue;
      // Starting from x = 0 makes each loop one whole turn to 360, also after a stop halfway
      // through a turn. All wheels take y and z from the first one.
      wt->SetLocalEulerAngles(Vector3(0, w.y, w.z));
      Tweens::LocalRotate(wt, Vector3(360, w.y, w.z), WheelTurnTime, engine::RotateMode::FastBeyond360)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Restart)
          .SetId(WheelId());
    }
  }
  // Speed 30 gives 15 units per second, so 150 units take 10 seconds. A Speed of zero or less
  // counts as 1, and an end that is not at a lower z gives a duration of 0.
  const float pace = static_cast<float>(std::max(Speed, 1)) * PacePerSpeed;
  Tweens::MoveZ(t, Z, std::max(0.0f, (z0 - Z) / pace)).SetEase(engine::Ease::Linear).SetId(t).OnComplete(Guard([this] {
    StopWheels();
    Reset();
  }));
}

void ScanCar::Reset() {
  IsUpdate = false;
  if (speed) speed->Reset();
  ScanCarGame::AddCar(this);
}

void ScanCar::CreateSpeedUi() {
  IsUpdate = true;
  if (speed)
    speed->Update();
  else
    speed = ScanCarUI::SetCar(this);
}

void ScanCar::StopWheels() { Tweens::Kill(WheelId()); }

void ScanCar::Stop() {
  // IsUpdate stays as it is, which lets a resumed Move show the gauge again. The transform id also
  // covers the sideways move of InterceptCar.
  StopWheels();
  Tweens::Kill(transform());
  if (speed) speed->SetVisible(false);
}

void ScanCar::HideAll() {
  if (engine::MeshCollider* hull = MeshCollider.Get()) hull->SetEnabled(false);
  if (speed) speed->SetVisible(false);
}

void ScanCar::SetBoxColliderVisible(bool able) {
  if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(able);
}

void ScanCar::ClearSpeed() { speed.reset(); }

// ---- the police car ----------------------------------------------------------------------------

void ScanCar::InterceptCar(ScanCar* car) {
  // The traffic keeps running during the sideways move and halts on arrival. The target is held by
  // handle and checked again then. With the police car at z 20, the target is drawn to z 30 before
  // it is judged.
  if (!car) return;
  engine::Handle<ScanCar> target(car);
  Tweens::MoveX(transform(), car->transform()->position().x, SideMoveTime).SetId(transform()).OnComplete(Guard([this, target] {
    ScanCarGame::StopAllCar();
    ScanCar* c = target.Get();
    if (!c) return;
    Tweens::MoveZ(c->transform(), transform()->position().z + PullGap, PullTime)
        .SetId(c->transform())
        .OnComplete(Guard([target] { ScanCarGame::MagnetCar(target.Get(), false); }));
  }));
}

void ScanCar::MoveOut(ED_Void finish) {
  SetBoxColliderVisible(false);
  Tweens::MoveX(transform(), transform()->position().x + OutDistance, OutTime).OnComplete(Guard([this, finish] {
    finish();
    MoveToStartPos([this] { SetBoxColliderVisible(true); });
  }));
}

void ScanCar::MoveToStartPos(ED_Void finish) {
  SetBoxColliderVisible(true);
  // The drive home starts HomeRunUp short of the place: for StartPos.x 8 the car jumps to 3 and
  // rolls to 8.
  transform()->SetPosition(Vector3(StartPos.x - HomeRunUp, StartPos.y, StartPos.z));
  Tweens::MoveX(transform(), StartPos.x, HomeTime).OnComplete(Guard([finish] { finish(); }));
}

// ---- contacts ----------------------------------------------------------------------------------

void ScanCar::OnTriggerEnter(engine::Collider* other) { OnContact(other); }
void ScanCar::OnCollisionEnter(const engine::Collision& collision) { OnContact(collision.collider.Get()); }

// Only the police car judges what it runs into: two traffic cars touching are no stop. And only
// while the traffic runs: once a car is being stopped and judged, the police car meeting the car
// it pulled in, or traffic on its way home, is no second judgement.
void ScanCar::OnContact(engine::Collider* other) {
  // "car" is the child that GiveBodyCollider gives the hull, so the ScanCar itself is looked up on
  // its parent.
  if (!IsPolice || !other || other->gameObject()->name() != "car") return;
  if (ScanCarGame::IsStopped()) return;
  engine::Transform* parent = other->transform()->parent();
  ScanCar* touched = parent ? parent->gameObject()->GetComponent<ScanCar>() : nullptr;
  if (!touched || touched == this) return;
  // Ends a sideways move still under way, whose arrival would otherwise start pulling in the car
  // InterceptCar had chosen.
  Stop();
  ScanCarGame::StopAllCar();
  ScanCarGame::MagnetCar(touched, true);
}

}  // namespace game
