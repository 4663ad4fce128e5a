// The hostage in the trunk: a swipe through the middle of the screen along each guide line still
// shown, until both tapes are cut and she has run off.
#include <tuple>

#include "../cutgames/Swipes.h"
#include "GamePlayers.h"
#include "engine/core/Screen.h"
#include "game/minigames/savepeople/SavePeapleUI.h"

namespace {

bool Open() { return game::SavePeapleUI::Inst && DayTest::Shown(game::SavePeapleUI::Inst->gameObject()); }

bool PlaySavePeaple(DayTest& t) {
  const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
  t.Wait(0.1);
  for (int round = 0; round < 3 && Open(); ++round) {
    game::SavePeapleUI* ui = game::SavePeapleUI::Inst.Get();
    bool swiped = false;
    for (auto [line, from, to] : {std::tuple{ui->vqline1(), ui->vqline1_pos1(), ui->vqline1_pos2()},
                                  std::tuple{ui->vqline2(), ui->vqline2_pos1(), ui->vqline2_pos2()}}) {
      if (!DayTest::Shown(line)) continue;
      cut_test::Swipe(t.Driver(), middle, cut_test::Guide(from, to));
      swiped = true;
    }
    if (!swiped) break;
    t.Wait(0.6);  // past a wrong swipe's red trail
  }
  // Freed, she cheers and runs off; then the screen goes.
  return t.Until([] { return !Open(); }, 6);
}

const PlayerRegistration savePeaple{{
    "save people",
    [] { return Open() && !game::GameResult::Inst; },
    PlaySavePeaple,
}};

}  // namespace
