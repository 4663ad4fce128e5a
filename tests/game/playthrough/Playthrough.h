#pragma once
// A player who plays the game day after day from one save, as a player does: whatever the day
// opens on (the daily bonus, the home, the start screen, a scripted stage, a stand-alone game's
// panel), the cars at the barrier by the card, the photo, the notice, the trunk and the hood, and
// every game that opens on the way through the player of that game (GamePlayers.h). Each day
// played gives one line: day, map, the decisions, the games, the payout and money, the simulated
// and the wall seconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../day/DayFixture.h"
#include "GamePlayers.h"
#include "game/core/LevelTemplate.h"
#include "game/core/UserData.h"

class Playthrough : public DayTest {
 public:
  Playthrough() {
    interlude = [this] { return PlayAnOpenGame(); };
    lookFurther = [this](CarSeen& car) {
      for (GamePlayer& p : GamePlayers()) {
        if (ButtonsUp() || Result()) return;
        if (p.lookFurther) p.lookFurther(*this, car);
      }
    };
  }

  // What one day came to.
  struct DayPlayed {
    int day = 0;
    int map = 0;
    bool won = false;
    std::string payout;        // the result screen's count ("+250"), or "" when none came
    std::vector<CarSeen> cars;
    std::vector<std::string> games;  // the games played on the way, in order
    std::string fault;         // why the day was not won, when it was not
    int money = 0;             // the player's money after leaving the result
    double simulated = 0, wall = 0;
  };

  // The games played today, and the players that could not finish theirs (not asked again today).
  std::vector<std::string> games;
  std::set<std::string> givenUp;
  // Whether the result screen's acceleration video is taken (a bonus map follows it). Asked with
  // the day just played, once the offer is on the screen.
  std::function<bool(int day)> takeAcceleration = [](int) { return false; };

  // The first registered player whose game is up plays it through.
  bool PlayAnOpenGame() {
    for (GamePlayer& p : GamePlayers()) {
      if (givenUp.count(p.name) || !p.up || !p.up()) continue;
      games.push_back(p.name);
      // No day holds a game more than a few times: a player that keeps its game up without
      // ending it is not asked again today.
      if (std::count(games.begin(), games.end(), p.name) > 8) {
        givenUp.insert(p.name);
        ADD_FAILURE() << "the " << p.name << " game never ended";
        return false;
      }
      const double before = Now();
      const bool ok = p.play(*this);
      // A player that could not finish, or finished at once with its game still up, would be
      // asked again and again without a frame passing.
      if (!ok || (Now() == before && p.up())) {
        givenUp.insert(p.name);
        ADD_FAILURE() << "the " << p.name << " game could not be played through";
      }
      return true;
    }
    return false;
  }

  // The day that is up (or loading), from wherever it opens to its result screen; whether it was
  // won, nothing when it stalled.
  std::optional<bool> PlayWhateverDay() {
    seen.clear();
    games.clear();
    givenUp.clear();
    wantedPhoto.clear();
    // The level's screen (or a scripted stage) first, past the loading screen; the daily bonus
    // and the home may come before the start screen.
    if (!Until([] { return (game::LevelUI::Inst || ScriptedDay()) && !game::LoadingUI::Inst; }, 20)) return std::nullopt;
    if (ScriptedDay()) return game::Map1::Inst ? PlayScriptedDay(&DayTest::MapUi1) : PlayScriptedDay(&DayTest::MapUi2);
    if (!ToTheStartScreen()) return std::nullopt;
    if (Usable(UI()->vqclick()) && !Tap(UI()->vqclick())) return std::nullopt;
    Wait(0.3);
    if (Shown(UI()->vqwanted()) && Shown(UI()->vqwantedMask())) {
      wantedPhoto = UI()->vqwanted_head_Image()->sprite();
      if (!Tap(UI()->vqwantedMask())) return std::nullopt;
    } else if (engine::GameObject* panel = StandAlonePanel()) {
      // A stand-alone day: its game's panel, then the game to the day's end.
      if (!Tap(panel)) return std::nullopt;
      if (!Until([this] { return Result() != nullptr; }, 300)) return std::nullopt;
      return Result()->iswin;
    }
    while (!Result())
      if (!PlayCar()) return std::nullopt;
    return Result()->iswin;
  }

  // The panel of a stand-alone day's game, once it can be tapped; none on a day of cars (their
  // first driver is at the window by then).
  engine::GameObject* StandAlonePanel() {
    game::LevelUI* ui = UI();
    engine::GameObject* panel = nullptr;
    Until(
        [&] {
          for (engine::GameObject* p : {ui->vqbreakCarGameMask(), ui->vqCourtGameMask(), ui->vqScanCarGameMask()})
            if (Usable(p)) panel = p;
          return panel || SliderShown() || Result();
        },
        8);
    return panel;
  }

  // The day that is up, played, and its result screen left for the next day.
  DayPlayed PlayTheDayThatIsUp() {
    DayPlayed d;
    const auto wallStart = std::chrono::steady_clock::now();
    const double simStart = Now();
    if (Until([] { return (game::LevelUI::Inst || ScriptedDay()) && !game::LoadingUI::Inst; }, 20)) {
      d.day = game::GameManger::GetDay();
      d.map = game::GameManger::MapVideoUnlockItemMapId != 0 ? game::GameManger::MapVideoUnlockItemMapId
              : game::GameManger::levelTmp                   ? game::GameManger::levelTmp->map
                                                             : 0;
    }
    const std::optional<bool> won = PlayWhateverDay();
    d.cars = seen;
    d.games = games;
    if (!won) {
      d.fault = "the day stalled";
    } else if (!*won) {
      d.fault = "the day was lost";
    } else {
      d.won = true;
      for (const CarSeen& car : seen)
        if (!car.decision.empty() && car.decision != (car.Guilty() ? "arrest" : "release")) {
          d.won = false;
          d.fault = "a wrong decision";
        }
    }
    if (!givenUp.empty()) {
      d.won = false;
      d.fault = "a game could not be played: " + *givenUp.begin();
    }
    if (Result()) {
      Wait(0.1);
      d.payout = TextOf(Result()->vqaddmoneyText());
      if (!LeaveTheResult([&] { return takeAcceleration(d.day); }) && d.fault.empty()) {
        d.won = false;
        d.fault = "the result screen could not be left";
        // What the screen still offers, for the line.
        std::string offered;
        std::function<void(engine::Transform*)> usable = [&](engine::Transform* t) {
          if (!t->gameObject()->activeInHierarchy()) return;
          if (Usable(t->gameObject())) offered += (offered.empty() ? " (" : ", ") + t->gameObject()->name();
          for (int i = 0; i < t->childCount(); ++i) usable(t->GetChild(i));
        };
        if (Result()) usable(Result()->gameObject()->transform());
        d.fault += offered.empty() ? " (nothing to tap)" : offered + " to tap)";
      }
    }
    d.money = game::UserData::money.GetInt();
    d.simulated = Now() - simStart;
    d.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return d;
  }

  // "day 14 map 12: won; cars R R R A; games chase; +250, money 1830; 62.3 s simulated, 1.9 s wall"
  static std::string Line(const DayPlayed& d) {
    std::string cars;
    for (const CarSeen& c : d.cars) {
      const std::string& x = c.decision;
      cars += cars.empty() ? "" : " ";
      cars += x == "arrest" ? "A" : x == "release" ? "R" : x.empty() ? "-" : x;
    }
    std::string games;
    for (const std::string& g : d.games) games += (games.empty() ? "" : ", ") + g;
    char tail[160];
    std::snprintf(tail, sizeof tail, "%s, money %d; %.1f s simulated, %.2f s wall", d.payout.empty() ? "no result" : d.payout.c_str(),
                  d.money, d.simulated, d.wall);
    return "day " + std::to_string(d.day) + " map " + std::to_string(d.map) + ": " + (d.won ? "won" : "NOT WON (" + d.fault + ")") +
           "; cars " + (cars.empty() ? "none" : cars) + "; games " + (games.empty() ? "none" : games) + "; " + tail;
  }
};
