// The burning car: the water cannon held down and dragged onto each flame in turn, a little above
// it for the fall of the jet, and kept there until the flame is out; a flame that does not shrink
// is aimed at a little higher or lower.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "GamePlayers.h"
#include "Sight.h"
#include "engine/core/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Map.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"
#include "game/progression/GameResult.h"

namespace {

using game::CarFireUi;
using game::Fire;
using game::WaterGun;

// The flames of the car at the barrier that burn now: those whose fire shows.
std::vector<Fire*> Burning() {
  std::vector<Fire*> out;
  if (game::Car* car = game::Map::NowCar())
    for (Fire* f : car->gameObject()->GetComponentsInChildren<Fire>(false))
      if (f->fire && DayTest::Shown(f->fire->gameObject())) out.push_back(f);
  return out;
}

bool CannonUp() {
  return CarFireUi::Inst && DayTest::Shown(CarFireUi::Inst->gameObject()) && WaterGun::Inst &&
         DayTest::Shown(WaterGun::Inst->gameObject());
}
// The car has caught fire: the player leaves the checks and waits for the cannon.
bool FireUp() { return CannonUp() || (!Burning().empty() && !game::GameResult::Inst); }

// How big the flame shows, against its full size.
float Size(Fire* f) { return f->fire->localScale().x / std::max(1e-4f, f->oriScale.x); }

// Turn (yaw) and tilt (down positive) of a direction, in degrees.
engine::Vector2 Angles(const engine::Vector3& d) {
  const float deg = 180.0f / 3.14159265f;
  return {std::atan2(d.x, d.z) * deg, std::atan2(-d.y, std::hypot(d.x, d.z)) * deg};
}

// The finger dragged until the jet points at `target`; false when the cannon went away.
bool AimAt(DayTest& t, engine::Vector2& finger, const engine::Vector3& target) {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (int frame = 0; frame < 90; ++frame) {
    if (!CannonUp()) return false;
    engine::Transform* jet = WaterGun::Inst->water ? WaterGun::Inst->water->transform() : WaterGun::Inst->transform();
    const engine::Vector2 now = Angles(jet->forward()), want = Angles(target - jet->position());
    const engine::Vector2 off = want - now;
    if (std::abs(off.x) < 0.3f && std::abs(off.y) < 0.3f) return true;
    // A drag across the screen turns the cannon YawPerWidth degrees, one down it PitchPerHeight.
    finger.x = std::clamp(finger.x + off.x / WaterGun::YawPerWidth * w, 1.0f, w - 1);
    finger.y = std::clamp(finger.y + off.y / WaterGun::PitchPerHeight * h, 1.0f, h - 1);
    t.Driver().Move(finger);
  }
  return true;
}

bool PlayCarFire(DayTest& t) {
  if (!t.Until([] { return CannonUp() || game::GameResult::Inst; }, 5)) return false;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::Vector2 finger{w / 2, h / 2};
  t.Driver().Press(finger);
  const double end = t.Now() + 60;
  while (CannonUp() && t.Now() < end) {
    std::vector<Fire*> burning = Burning();
    if (burning.empty()) {
      t.Eng().Step();
      continue;
    }
    engine::Transform* jet = WaterGun::Inst->water ? WaterGun::Inst->water->transform() : WaterGun::Inst->transform();
    Fire* f = *std::min_element(burning.begin(), burning.end(), [jet](Fire* a, Fire* b) {
      return glm::distance(a->transform()->position(), jet->position()) < glm::distance(b->transform()->position(), jet->position());
    });
    const std::optional<engine::Bounds> flame = sight::Extent(f->fire->gameObject());
    if (!flame) {
      t.Eng().Step();
      continue;
    }
    // The jet falls a little on its way: aimed above the flame by that much, then higher or lower
    // while the flame does not shrink.
    const float distance = glm::distance(flame->center, jet->position());
    const float fall = 0.5f * 9.81f * 0.25f * std::pow(distance / 11.75f, 2.0f);
    bool out = false;
    for (float lift : {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f}) {
      if (!AimAt(t, finger, flame->center + engine::Vector3(0, fall + lift, 0))) return !CannonUp();
      const float before = Size(f);
      bool shrinking = false;
      for (int frame = 0; frame < 240 && CannonUp() && DayTest::Shown(f->gameObject()); ++frame) {
        t.Driver().Move(finger);
        shrinking = shrinking || Size(f) < before - 0.05f;
        if (!shrinking && frame > 40) break;
      }
      out = !DayTest::Shown(f->gameObject());
      if (out || !CannonUp()) break;
    }
    if (!out && CannonUp()) break;  // a flame no aim reaches
  }
  t.Driver().Release(finger);
  // The screen stays until the driver has cheered and the day's result is up.
  return t.Until([] { return !CarFireUi::Inst || game::GameResult::Inst; }, 10);
}

const PlayerRegistration carFire{{"car fire", FireUp, PlayCarFire}};

}  // namespace
