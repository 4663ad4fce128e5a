// The lens over the searched driver: each thing he hides found, until the decision buttons are
// back.
#include "../search/SearchPlayer.h"
#include "GamePlayers.h"
#include "game/level/ui/LevelUI.h"

namespace {

const PlayerRegistration search{{
    "search",
    [] { return game::SearchUI::Inst && DayTest::Shown(game::SearchUI::Inst->gameObject()); },
    [](DayTest& t) { return search_test::PlaySearch(t.Eng(), [] { return game::LevelUI::ChooseButtonIsShow(); }).ok; },
}};

}  // namespace
