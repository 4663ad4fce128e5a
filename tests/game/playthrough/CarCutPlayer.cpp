// The car cut, once the cut button has opened it: the panels swiped open along their lines and
// the pieces inside tapped into the slots, until the decision buttons are back.
#include "../cutgames/CarCutPlay.h"
#include "GamePlayers.h"
#include "game/progression/GameResult.h"

namespace {

const PlayerRegistration carCut{{
    "car cut",
    [] { return game::CarCutUI::Inst && DayTest::Shown(game::CarCutUI::Inst->gameObject()) && !game::GameResult::Inst; },
    [](DayTest& t) { return carcut_test::CutTheCarOpen(t); },
}};

}  // namespace
