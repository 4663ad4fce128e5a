// The speed trap: the officer's beam is dragged onto each car coming down the road until its gauge
// shows the speed, and a car shown above the limit on the screen is stopped with the spike strip
// or the police car, whichever has it as the next car to reach it with the road clear around it.
// Cars at or under the limit drive on.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "GamePlayers.h"
#include "engine/core/Screen.h"
#include "game/level/scene/Role.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGame.h"
#include "game/minigames/scancar/ScanCarGameSpring.h"
#include "game/minigames/scancar/ScanCarGun.h"
#include "game/minigames/scancar/ScanCarUI.h"
#include "game/minigames/scancar/ScanCarUIItem.h"

namespace {

using game::ScanCar;
using game::ScanCarGame;
using game::ScanCarUI;

bool TrapUp() { return ScanCarUI::Inst && DayTest::Shown(ScanCarUI::Inst->gameObject()) && !game::GameResult::Inst; }

bool ButtonsBack() {
  ScanCarUI* ui = ScanCarUI::Inst.Get();
  return ui && DayTest::Usable(ui->vqpullover()) && DayTest::Usable(ui->vqspike());
}

// The cars driving down the road (a car waiting in the queue or lifted away is not shown).
std::vector<ScanCar*> CarsOnTheRoad() {
  std::vector<ScanCar*> out;
  if (ScanCarGame* g = ScanCarGame::Inst.Get())
    for (ScanCar* c : g->gameObject()->GetComponentsInChildren<ScanCar>(false))
      if (!c->IsPolice && c->gameObject()->activeInHierarchy()) out.push_back(c);
  return out;
}

// The speed the car's gauge shows once it is full, or -1 while it shows none.
int SpeedShown(ScanCar* c) {
  if (!c->speed || !c->speed->IsVisible() || !c->speed->value || !DayTest::Shown(c->speed->value->gameObject())) return -1;
  const std::string text = c->speed->value->text();
  return text.empty() ? -1 : std::atoi(text.c_str());
}

float Z(engine::Transform* t) { return t->position().z; }

// The yaw at which the beam from the muzzle meets the car.
float YawTo(ScanCar* car) {
  const engine::Vector3 d = car->transform()->position() - game::ScanCarGun::Inst->shoot->position();
  return static_cast<float>(std::atan2(d.x, d.z) * 180 / M_PI);
}

// A finger on the screen dragged sideways so that the beam stays on `car` until its gauge shows
// the speed (a drag over the screen's width turns the officer 90 degrees), at most two seconds.
void ReadSpeed(DayTest& t, ScanCar* car, float officerZ) {
  const float w = static_cast<float>(engine::Screen::width());
  const engine::Vector2 at{w / 2, static_cast<float>(engine::Screen::height()) * 0.6f};
  t.Driver().Press(at);
  const float yaw0 = game::Role::Inst->transform()->localEulerAngles().y;
  engine::Vector2 last = at;
  for (int f = 0; f < 120 && SpeedShown(car) < 0 && car->gameObject()->activeInHierarchy() && Z(car->transform()) > officerZ + 4;
       ++f) {
    last = {at.x + (YawTo(car) - yaw0) / ScanCarGame::DragDegrees * w, at.y};
    t.Driver().Move(last);
  }
  t.Driver().Release(last);
}

bool PlayTheTrap(DayTest& t) {
  const double end = t.Now() + 600;
  while (TrapUp() && t.Now() < end) {
    ScanCarUI* ui = ScanCarUI::Inst.Get();
    ScanCarGame* g = ScanCarGame::Inst.Get();
    if (!g || !game::Role::Inst || !game::ScanCarGun::Inst || !ButtonsBack()) {
      t.Eng().Step();
      continue;
    }
    const int limit = std::atoi(DayTest::TextOf(ui->vqlimitPos()).c_str());
    const float officerZ = Z(game::Role::Inst->transform());
    // The nearest car coming into the beam's reach whose speed is not shown yet.
    ScanCar* unread = nullptr;
    for (ScanCar* c : CarsOnTheRoad()) {
      const float z = Z(c->transform());
      if (SpeedShown(c) < 0 && z > officerZ + 12 && z < officerZ + 85 && (!unread || z < Z(unread->transform()))) unread = c;
    }
    if (unread) ReadSpeed(t, unread, officerZ);
    // A speeder to stop: the next car to reach the strip or the police car, with the road clear
    // around the strip, or the lane clear for the police car's move out and the car far enough.
    const auto next = [](engine::Transform* from) { return ScanCarGame::Inst ? ScanCarGame::Inst->GetNearRunCar(from) : nullptr; };
    const auto clear = [](ScanCar* but, float from, float to) {
      for (ScanCar* o : CarsOnTheRoad())
        if (o != but && Z(o->transform()) > from && Z(o->transform()) < to) return false;
      return true;
    };
    engine::Transform* strip = g->spring ? g->spring->transform() : nullptr;
    engine::Transform* police = g->plice ? g->plice->transform() : nullptr;
    engine::GameObject* stop = nullptr;
    if (ScanCar* c = strip ? next(strip) : nullptr; c && SpeedShown(c) > limit && clear(c, Z(strip) - 6, Z(strip) + 6))
      stop = ui->vqspike();
    else if (ScanCar* p = police ? next(police) : nullptr;
             p && SpeedShown(p) > limit && Z(p->transform()) - Z(police) > SpeedShown(p) * ScanCar::PacePerSpeed * ScanCar::SideMoveTime + 9 &&
             clear(p, Z(police) - 8, Z(p->transform()) + 8))
      stop = ui->vqpullover();
    if (!stop) {
      if (!unread) t.Eng().Step();
      continue;
    }
    if (!t.Tap(stop)) return false;
    // The stop judged, the traffic going again and the buttons back, or the win.
    t.Until([] { return !TrapUp() || ButtonsBack(); }, 10);
  }
  return !TrapUp();
}

const PlayerRegistration scanCar{{"scan car", TrapUp, PlayTheTrap}};

}  // namespace
