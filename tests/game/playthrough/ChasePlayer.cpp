// The chase after a runner: once both cars run, a finger held on the screen steers the police
// car sideways, by what the road ahead shows, into the clear of the barriers it would hit, until
// its front meets the runner's tail.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "GamePlayers.h"
#include "Sight.h"
#include "engine/core/Screen.h"
#include "game/minigames/rungame/Barrier.h"
#include "game/minigames/rungame/PosLimit.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

namespace {

using game::RunGame;

bool ChaseUp() { return RunGame::Inst && !RunGame::Inst->IsEnd; }

bool Running() {
  RunGame* g = RunGame::Inst.Get();
  return g && g->followCar && g->followCar->IsMove;
}

// Where along the road the police car is best held: clear of every barrier standing within
// `ahead` of its front, as near as can be to where it is. `half` is the car's half width.
float ClearLine(float x, float half, float front, float ahead) {
  const game::PosLimit* road = game::PosLimit::Inst.Get();
  const float lo = road ? road->leftLimit : x, hi = road ? road->rightLimit : x;
  std::vector<engine::Bounds> blocks;
  for (game::Barrier* b : RunGame::Inst->gameObject()->GetComponentsInChildren<game::Barrier>(false))
    if (auto box = sight::Extent(b->gameObject()); box && box->max().z > front - 1 && box->min().z < front + ahead)
      blocks.push_back(*box);
  // The room left beside the nearest block at each line: the line with the most (and, of the
  // clear ones, the nearest) wins.
  constexpr float kMargin = 0.35f;
  float best = x, bestRoom = -1e9f;
  for (float line = lo; line <= hi + 1e-3f; line += 0.05f) {
    float room = 1e9f;
    for (const engine::Bounds& b : blocks)
      room = std::min(room, std::abs(line - b.center.x) - b.extents.x - half);
    const bool clear = room > kMargin, bestClear = bestRoom > kMargin;
    if ((clear && (!bestClear || std::abs(line - x) < std::abs(best - x))) || (!clear && !bestClear && room > bestRoom)) {
      best = line;
      bestRoom = room;
    }
  }
  return best;
}

bool PlayChase(DayTest& t) {
  if (!t.Until([] { return Running() || RunGame::IsOver(); }, 15)) return false;
  if (RunGame::IsOver()) return t.Result() != nullptr;
  game::RunCar* police = RunGame::Inst->followCar.Get();
  const auto body = sight::Extent(police->gameObject());
  const float half = body ? body->extents.x : 1.0f;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // A drag across the whole screen moves the car this far (the feel of the steering).
  const float perScreen = std::max(0.1f, game::PosLimit::GetDis() * game::RunCar::SteerPerScreen);
  engine::Vector2 finger{w / 2, h * 0.35f};
  t.Driver().Press(finger);
  const double end = t.Now() + 60;
  while (ChaseUp() && t.Now() < end) {
    police = RunGame::Inst->followCar.Get();
    if (!police) break;
    const engine::Vector3 at = police->transform()->position();
    const float front = police->CarHead ? police->CarHead->position().z : at.z;
    const float line = ClearLine(at.x, half, front, std::max(12.0f, police->ZSpeed * 1.2f));
    const float dx = std::clamp((line - at.x) / perScreen * w, -w / 25, w / 25);
    // The finger stays on the screen: near an edge it is lifted and put down in the middle.
    if (finger.x + dx < w * 0.05f || finger.x + dx > w * 0.95f) {
      t.Driver().Release(finger);
      finger = {w / 2, h * 0.35f};
      t.Driver().Press(finger);
      continue;
    }
    finger.x += dx;
    t.Driver().Move(finger);
  }
  t.Driver().Release(finger);
  return t.Until([&t] { return t.Result() != nullptr; }, 5) && !ChaseUp();
}

const PlayerRegistration chase{{"chase", ChaseUp, PlayChase}};

}  // namespace
