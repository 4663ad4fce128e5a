/*
 * Each flame stores the seconds of water it has taken and shrinks in proportion. Particle hits go
 * through TakeWater, which adds a frame's time, claims the water bar and, once the store passes
 * `time`, switches the flame off and reports it dead. Between hits Update drains the store and the
 * flame grows back. A separate static check reads a content template and lists burning cars that
 * could not be put out.
 */
#include "game/minigames/carfire/Fire.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/carfire/WaterGun.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/resources/TemplateQuery.h"
#include "game/minigames/carfire/CarFireUi.h"

namespace game {

void Fire::Describe(engine::TypeBuilder<Fire>& t) {
  t.Field("fire", &Fire::fire)
      .Field("smoke", &Fire::smoke)
      .Field("ProgressPos", &Fire::ProgressPos)
      .Field("time", &Fire::time)
      .Field("waterTime", &Fire::waterTime)
      .Field("WaitReFireTime", &Fire::WaitReFireTime);
}

void Fire::Awake() {
  // Saved before ShowFire sets the scale to zero; both the lighting tween and UpdateScale work
  // from this full size.
  if (engine::Transform* f = fire.Get()) oriScale = f->localScale();
}

void Fire::ShowFire() {
  if (engine::Transform* s = smoke.Get()) s->gameObject()->SetActive(false);
  engine::Transform* f = fire.Get();
  if (!f) return;
  f->gameObject()->SetActive(true);
  f->SetLocalScale(engine::Vector3(0, 0, 0));
  // The tween carries an id made from the transform, by which UpdateScale can stop it.
  engine::Tweens::Scale(f, oriScale, ShowTime).SetId(engine::TweenId(f));
}

// With `time` 3 and waterTime 1.5 this is 0.5, so the flame stands at half size. A `time` of zero
// or less counts as fully watered and avoids the division.
float Fire::WaterFraction() const { return time > 0 ? std::clamp(waterTime / time, 0.0f, 1.0f) : 1.0f; }

void Fire::OnParticleCollision(engine::GameObject* /*other*/) { TakeWater(engine::Time::deltaTime()); }

void Fire::TakeWater(float seconds) {
  // A hit that arrives after the flame went out must not report it dead a second time.
  if (!gameObject()->activeInHierarchy()) return;
  CarFireUi::ShowFireProgress(this);
  // Every hit restarts the full wait, so the flame does not recover under a steady spray.
  WaitReFireTime = ReFireTime;
  waterTime += seconds;
  if (waterTime > time) {
    waterTime = time;
    // The flame, its smoke and its collider go together: nothing of it is hit again.
    gameObject()->SetActive(false);
    CarFireUi::FireDead();
    CarFireUi::HideFireProgress(this);
  }
  UpdateScale();
}

// The flame waits a moment after the last hit, then loses its water as fast as it gained it.
void Fire::Update() {
  const float dt = engine::Time::deltaTime();
  // The frame that uses up the wait still returns here; draining starts with the next one.
  if (WaitReFireTime > 0) {
    WaitReFireTime -= dt;
    return;
  }
  if (waterTime <= 0) return;
  waterTime -= dt;
  if (waterTime < 0) {
    waterTime = 0;
    CarFireUi::HideFireProgress(this);
  }
  UpdateScale();
}

void Fire::UpdateScale() {
  engine::Transform* f = fire.Get();
  if (!f) return;
  // Water takes over from the lighting's growth.
  engine::Tweens::Kill(engine::TweenId(f));
  f->SetLocalScale(oriScale * (1.0f - WaterFraction()));
}


// ---- the content check ------------------------------------------------------------------------

namespace {

// A field that is absent or not a boolean reads as false.
bool BoolField(const engine::TemplateComponent& c, const char* name) {
  for (const auto& f : c.fields)
    if (f.info && f.info->name == name) return f.value.is_boolean() && f.value.get<bool>();
  return false;
}

// Active as the game sees it from `top`: the node and every node up to `top`.
bool ActiveBelow(const engine::Template& tpl, int node, int top) {
  // Walks up through the parents. Reaching the root without meeting `top` means the node lies
  // outside it, which also gives false.
  for (int n = node; n >= 0; n = tpl.nodes()[static_cast<size_t>(n)].parent) {
    if (!tpl.nodes()[static_cast<size_t>(n)].active) return false;
    if (n == top) return true;
  }
  return false;
}

int ActiveFlames(const engine::Template& tpl, int car) {
  const auto& fire = engine::TypeRegistry::Info<Fire>();
  int count = 0;
  for (size_t n = 0; n < tpl.nodes().size(); ++n)
    if (engine::FindTemplateComponent(tpl.nodes()[n], fire) && ActiveBelow(tpl, static_cast<int>(n), car)) ++count;
  return count;
}

}  // namespace

// Returns one message per fault, and an empty list if Peaple or Car is not a registered type. Two
// drivers with IsFireCar in the same flameless car report that car twice.
std::vector<std::string> Fire::CheakBurningCars(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const auto& nodes = tpl.nodes();
  const engine::TypeInfo* peaple = engine::TypeRegistry::Find("Peaple");
  const engine::TypeInfo* car = engine::TypeRegistry::Find("Car");
  if (!peaple || !car) return faults;
  bool burning = false;
  for (size_t n = 0; n < nodes.size(); ++n) {
    const engine::TemplateComponent* driver = engine::FindTemplateComponent(nodes[n], *peaple);
    if (!driver || !BoolField(*driver, "IsFireCar")) continue;
    burning = true;
    // The search starts at the driver's parent and stops at the nearest Car above it; -1 means the
    // root was passed without finding one.
    int carNode = nodes[n].parent;
    while (carNode >= 0 && !engine::FindTemplateComponent(nodes[static_cast<size_t>(carNode)], *car))
      carNode = nodes[static_cast<size_t>(carNode)].parent;
    if (carNode < 0) {
      faults.push_back(engine::ContentLint::Where(tpl, static_cast<int>(n)) + ": a driver of a burning car sits in no car");
      continue;
    }
    if (ActiveFlames(tpl, carNode) == 0)
      faults.push_back(engine::ContentLint::Where(tpl, carNode) +
                       ": the car burns (its driver IsFireCar) but has no active Fire: the fire could never go out");
  }
  // The gun is needed only if some driver is marked IsFireCar, and one anywhere in the template is
  // enough, whether its node is active or not.
  if (burning) {
    const auto& gun = engine::TypeRegistry::Info<WaterGun>();
    bool hasGun = false;
    for (const auto& node : nodes) hasGun = hasGun || engine::FindTemplateComponent(node, gun);
    if (!hasGun) faults.push_back(tpl.path() + ".json: a car burns but the day has no WaterGun to put it out");
  }
  return faults;
}

}  // namespace game
