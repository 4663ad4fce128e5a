// The shoot-out: with the sight up, a finger drags it onto a gunman still standing in the trunk
// and holds it there until the officer fires; again for each gunman, until the day's result.
#include <vector>

#include "../cutgames/Swipes.h"
#include "GamePlayers.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Trunk.h"
#include "game/minigames/shoot/ShootUi.h"

namespace {

using engine::Vector2;

bool Open() { return game::ShootUi::Inst && DayTest::Shown(game::ShootUi::Inst->gameObject()); }
bool SightUp() { return Open() && DayTest::Shown(game::ShootUi::Inst->vqzhunxinProgress()); }

// Where a gunman still standing shows his body, if one does.
bool StandingGunman(Vector2& at) {
  game::Trunk* trunk = game::Trunk::Inst.Get();
  if (!trunk) return false;
  for (const auto& h : trunk->peapleList) {
    game::Peaple* p = h.Get();
    if (!p || !p->IsScoundrel || p->NowState() == game::Peaple::Dead || !DayTest::Shown(p->gameObject())) continue;
    engine::BoxCollider* body = p->gameObject()->GetComponentInChildren<engine::BoxCollider>();
    at = cut_test::ScreenOf(body ? body->transform()->TransformPoint(body->center()) : p->transform()->position());
    return true;
  }
  return false;
}

bool PlayShootOut(DayTest& t) {
  for (int shot = 0; shot < 8 && Open() && !t.Result(); ++shot) {
    if (!t.Until([] { return SightUp() || !Open(); }, 3) || !Open()) break;
    Vector2 target;
    if (!StandingGunman(target)) break;
    // The sight follows the finger's motion: the finger goes down on the sight and moves by the
    // way from there to the gunman.
    const engine::Vector3 p = game::ShootUi::Inst->vqzhunxinProgress_RectTransform()->position();
    const Vector2 sight{p.x, p.y};
    t.Driver().Press(sight);
    for (int i = 1; i <= 5; ++i) t.Driver().Move(sight + (target - sight) * (static_cast<float>(i) / 5));
    // Held on him until the ring has filled and the officer fires (the sight hides).
    const bool fired = t.Until([] { return !SightUp(); }, 2);
    t.Driver().Release(target);
    if (!fired) {
      ADD_FAILURE() << "the sight on the gunman never fired";
      return false;
    }
  }
  // The last gunman down, the screen closes and the day's result follows.
  return t.Until([&t] { return t.Result() != nullptr; }, 4);
}

const PlayerRegistration shootOut{{
    "shoot-out",
    [] { return Open() && !game::GameResult::Inst; },
    PlayShootOut,
}};

}  // namespace
