// The games of the stand-alone days that the day's player already knows: the crusher and the
// court.
#include "GamePlayers.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/court/CourtGameUI.h"
#include "game/progression/GameResult.h"

namespace {

const PlayerRegistration crusher{{
    "break car",
    [] { return game::BreakCarGame::Inst && game::BreakCarGame::Inst->button && !game::GameResult::Inst; },
    [](DayTest& t) { return t.CrushTheCar().has_value(); },
}};

const PlayerRegistration court{{
    "court",
    [] { return game::CourtGameUI::Inst && DayTest::Shown(game::CourtGameUI::Inst->gameObject()) && !game::GameResult::Inst; },
    [](DayTest& t) { return t.AnswerTheCourt().has_value(); },
}};

}  // namespace
