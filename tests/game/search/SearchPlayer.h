#pragma once
// A player's search: with the lens up, a finger takes it by its glass and drags it over each
// thing the driver hides, holds it there until the thing is found and lets go. What happened
// and when is kept for the tests to judge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Peaple.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"
#include "game/minigames/search/SearchUI.h"

namespace search_test {

struct Found {
  int picId = 0;
  double under = -1;   // the frame the thing first lay under the glass
  double found = -1;   // the frame it vanished
  double landed = -1;  // the frame its picture landed in its slot
};

struct SearchPlay {
  std::vector<Found> found;
  double buttons = -1;  // the decision buttons back
  bool ok = false;
};

inline engine::Vector3 GlassCentre(const game::Magnifying& lens) {
  return {(lens.cheakLeft->position().x + lens.cheakRight->position().x) / 2,
          (lens.cheakBottom->position().y + lens.cheakTop->position().y) / 2, lens.transform()->position().z};
}

inline engine::Vector2 PixelOf(const engine::Vector3& world) {
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// The things on the current driver, in the order the driver keeps them.
inline std::vector<game::SearchItem*> ThingsOnTheDriver() {
  std::vector<game::SearchItem*> out;
  game::Car* car = game::Map::NowCar();
  game::Peaple* driver = car ? car->driver.Get() : nullptr;
  if (driver)
    for (game::SearchItem* s : driver->gameObject()->GetComponentsInChildren<game::SearchItem>(false)) out.push_back(s);
  return out;
}

// Plays the search that the search button has just started; `buttonsUp` tells when the
// decision buttons are back.
template <class ButtonsUp>
SearchPlay PlaySearch(engine::Engine& eng, ButtonsUp buttonsUp) {
  SearchPlay play;
  auto until = [&](auto done, double seconds) {
    for (int f = 0; f < seconds * 60 && !done(); ++f) eng.Step();
    return done();
  };
  if (!until([] { return game::SearchUI::Inst && game::Magnifying::Inst && game::Magnifying::Inst->gameObject()->activeInHierarchy(); }, 3))
    return play;
  eng.Step();
  game::SearchUI* ui = game::SearchUI::Inst.Get();
  game::Magnifying* lens = game::Magnifying::Inst.Get();
  const std::vector<game::SearchItem*> things = ThingsOnTheDriver();
  EXPECT_EQ(ui->itemList.size(), things.size()) << "one slot per thing";
  for (game::SearchItem* thing : things) {
    Found f;
    f.picId = thing->picId;
    const size_t slot = static_cast<size_t>(ui->searchIndex);
    // Take the lens by its glass; the lens runs 1.5 times as far as the finger, so the finger goes
    // two thirds of the way from the glass to the thing.
    const engine::Vector3 from = GlassCentre(*lens);
    const engine::Vector3 to{thing->transform()->position().x, thing->transform()->position().y, from.z};
    const engine::Vector2 p0 = PixelOf(from), p1 = PixelOf(from + (to - from) / game::Magnifying::DragFactor);
    eng.input().InjectPointerDown(p0);
    eng.Step();
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
      eng.input().InjectPointerMove(p0 + (p1 - p0) * (static_cast<float>(i) / steps));
      eng.Step();
      if (f.under < 0 && thing->IsInMagnify) f.under = engine::Time::time();
    }
    // Held still over it: the glass is tested every frame until the thing is gone.
    for (int i = 0; i < 120 && thing->gameObject()->activeSelf(); ++i) {
      eng.Step();
      if (f.under < 0 && thing->IsInMagnify) f.under = engine::Time::time();
    }
    f.found = thing->gameObject()->activeSelf() ? -1 : engine::Time::time();
    eng.input().InjectPointerUp(p1);
    eng.Step();
    EXPECT_GE(f.found, 0) << "thing " << f.picId << " was not found";
    if (f.found < 0) return play;
    game::SearchUI* open = game::SearchUI::Inst.Get();
    if (open && slot < open->itemList.size()) {
      game::SearchUI_Item& s = open->itemList[slot];
      until([&] { return !s.wenhao || !s.wenhao->activeSelf(); }, 1);
      f.landed = engine::Time::time();
      EXPECT_EQ(s.icon->sprite(), "Contraband/" + std::to_string(thing->picId));
    }
    play.found.push_back(f);
    if (!game::SearchUI::Inst) break;
  }
  play.ok = until(buttonsUp, 3);
  play.buttons = engine::Time::time();
  return play;
}

}  // namespace search_test
