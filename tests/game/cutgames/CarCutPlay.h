#pragma once
// A player's car cut, once the cut button has opened it: each panel, as the camera shows it, cut
// by a swipe along its yellow line as it lies on the screen, then every piece that shows inside
// it tapped into the row of slots, until the screen closes.
#include <algorithm>

#include "../day/DayFixture.h"
#include "Swipes.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Map.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"

namespace carcut_test {

// The panel whose cut line shows, waiting for its swipe.
inline game::Scratch* PanelToCut() {
  game::Car* car = game::Map::NowCar();
  if (!car) return nullptr;
  for (const auto& h : car->carcutList)
    if (game::Scratch* s = h.Get(); s && !s->IsCut && DayTest::Shown(s->cutLine.Get())) return s;
  return nullptr;
}

// The loot lying open in a cut panel, not yet taken.
inline game::CarCutItem* PieceShowing() {
  game::Car* car = game::Map::NowCar();
  if (!car) return nullptr;
  for (const auto& h : car->carcutList)
    if (game::Scratch* s = h.Get(); s && s->nowNumber == game::Scratch::MaxNumber)
      for (const auto& item : s->Items())
        if (item && DayTest::Shown(item->gameObject())) return item.Get();
  return nullptr;
}

// Plays the open car cut to its end; false when the screen was still up after `seconds`.
inline bool CutTheCarOpen(DayTest& t, double seconds = 40) {
  return t.Until(
      [&t] {
        if (!game::CarCutUI::Inst) return true;
        if (game::CarCutItem* piece = PieceShowing()) {
          t.Tap(piece->gameObject());
        } else if (game::Scratch* panel = PanelToCut(); panel && panel->IsShow) {
          const engine::Vector2 a = cut_test::ScreenOf(panel->pos1->position());
          const engine::Vector2 b = cut_test::ScreenOf(panel->pos2->position());
          if (glm::length(b - a) > 1) cut_test::Swipe(t.Driver(), (a + b) / 2.0f, b - a, std::max(240.0f, glm::length(b - a)));
        }
        t.Wait(0.2);
        return false;
      },
      seconds);
}

}  // namespace carcut_test
