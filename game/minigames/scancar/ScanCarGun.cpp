/*
 * Redraws the beam each frame from the muzzle to the first thing hit on the "collision" layer, or
 * to full Range when nothing is hit. A hit on a car's collider asks that car for its speed gauge.
 * The static Inst, set in Start, lets SetVisible reach the gun without a reference; it switches
 * the line on or off, and Update stops early while the line is off.
 */
#include "game/minigames/scancar/ScanCarGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/minigames/scancar/ScanCar.h"

namespace game {

engine::Handle<ScanCarGun> ScanCarGun::Inst;
ENGINE_STATIC(ScanCarGun::Inst);

void ScanCarGun::Describe(engine::TypeBuilder<ScanCarGun>& t) { t.Field("shoot", &ScanCarGun::shoot); }

void ScanCarGun::Start() {
  Inst = this;
  line = gameObject()->GetComponent<engine::LineRenderer>();
  layerMask = engine::Layers::GetMask({"collision"});
}

void ScanCarGun::Update() {
  engine::LineRenderer* beam = line.Get();
  engine::Transform* muzzle = shoot.Get();
  if (!beam || !beam->enabled() || !muzzle) return;
  const engine::Vector3 from = muzzle->position();
  const engine::Vector3 along = muzzle->forward();
  beam->SetPosition(0, from);
  const auto hit = engine::PhysicsWorld::Current().Raycast(engine::Ray(from, along), Range, layerMask);
  if (!hit) {
    beam->SetPosition(1, from + along * Range);
    return;
  }
  beam->SetPosition(1, hit->point);
  engine::Collider* c = hit->collider.Get();
  engine::Transform* parent = c ? c->transform()->parent() : nullptr;
  // Runs on every frame the beam rests on the car, not just on the first.
  if (ScanCar* car = parent ? parent->gameObject()->GetComponent<ScanCar>() : nullptr) car->CreateSpeedUi();
}

void ScanCarGun::OnDestroy() {
  // Another gun may have replaced this one in Inst, and its entry must survive.
  if (Inst.Get() == this) Inst = nullptr;
}

void ScanCarGun::SetVisible(bool able) {
  if (ScanCarGun* gun = Inst.Get())
    if (engine::LineRenderer* beam = gun->line.Get()) beam->SetEnabled(able);
}

}  // namespace game
