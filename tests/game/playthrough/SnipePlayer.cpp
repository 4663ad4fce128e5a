// The scope over the sniper's car: a finger pressed brings the scope up, drags the crosshair onto
// the wheel that glows and lets go to fire; after a miss the rifle comes down and the player tries
// again.
#include <algorithm>
#include <cmath>

#include "GamePlayers.h"
#include "Sight.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/minigames/snipe/SnipeUI.h"

namespace {

using game::SnipeUI;

bool ScopeUp() { return SnipeUI::Inst && DayTest::Shown(SnipeUI::Inst->gameObject()); }
bool Ready() { return ScopeUp() && SnipeUI::Inst->Canop; }
bool CrosshairShown() { return ScopeUp() && DayTest::Shown(SnipeUI::Inst->vqcenter()); }

engine::Vector2 Crosshair() {
  if (engine::RectTransform* c = SnipeUI::Inst->vqcenter_RectTransform())
    return engine::UiService::LocalPointToScreenPoint(*c, {0, 0});
  return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
}

// The glowing wheel: the marked one, as the scope shows it; none when nothing glows.
std::optional<engine::Vector3> Mark(DayTest& t) {
  for (engine::GameObject* g : t.Glowing())
    if (auto box = sight::Extent(g)) return box->center;
  return std::nullopt;
}

// One shot: press, wait for the crosshair, drag it onto the mark, let go.
void Shoot(DayTest& t) {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::Vector2 finger{w / 2, h * 0.45f};
  t.Driver().Press(finger);
  if (!t.Until(CrosshairShown, 3)) {
    t.Driver().Release(finger);
    return;
  }
  // The finger follows the mark's offset from the crosshair by a share of it each frame; should
  // the offset grow, the drag runs the other way.
  float gain = 0.3f, last = 1e9f;
  int worse = 0;
  for (int frame = 0; frame < 240 && CrosshairShown(); ++frame) {
    const std::optional<engine::Vector3> mark = Mark(t);
    if (!mark) break;
    const engine::Vector2 off = sight::PixelOf(*mark) - Crosshair();
    const float miss = std::hypot(off.x, off.y);
    if (miss < 3) break;
    worse = miss > last + 0.5f ? worse + 1 : 0;
    if (worse >= 3) {
      gain = -gain;
      worse = 0;
    }
    last = miss;
    finger.x = std::clamp(finger.x + off.x * gain, 1.0f, w - 1);
    finger.y = std::clamp(finger.y + off.y * gain, 1.0f, h - 1);
    t.Driver().Move(finger);
  }
  t.Driver().Release(finger);
}

bool PlaySnipe(DayTest& t) {
  for (int shot = 0; shot < 6 && ScopeUp(); ++shot) {
    if (!t.Until([] { return Ready() || !ScopeUp(); }, 5)) return false;
    if (!ScopeUp()) break;
    Shoot(t);
  }
  return !ScopeUp();
}

const PlayerRegistration snipe{{"snipe", Ready, PlaySnipe}};

}  // namespace
