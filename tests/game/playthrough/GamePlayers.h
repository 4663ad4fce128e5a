#pragma once
// The players of the games that open during a day, each in a file of its own in this folder,
// each registered by a static `PlayerRegistration`:
//
//   static const PlayerRegistration bomb{{
//       "bomb",
//       [] { return game::BombUI::Inst && game::BombUI::Inst->gameObject()->activeInHierarchy(); },
//       [](DayTest& t) { /* cut the wires by what the screen shows, until the bomb is gone */ return true; }}};
//
// The day's player asks each `up` whenever it waits; the first that answers true plays its game
// through (taps, drags and holds on what is on screen, through the driver) before the day goes on.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../day/DayFixture.h"

struct GamePlayer {
  std::string name;
  // Its game is up and waiting for the player.
  std::function<bool()> up;
  // Plays it until it is over (its screen gone, or the day's result up); false when it could not.
  std::function<bool(DayTest&)> play;
  // Optional: a further place of the car to check (the hood) when the card and the trunk have
  // left the verdict open; it opens the game there, which `up` and `play` then take over.
  std::function<void(DayTest&, DayTest::CarSeen&)> lookFurther = {};
};

// Every registered player, in the order the files registered them.
std::vector<GamePlayer>& GamePlayers();

struct PlayerRegistration {
  explicit PlayerRegistration(GamePlayer player) { GamePlayers().push_back(std::move(player)); }
};

// The first of `names` that no registered player plays, or "" when every one has its player.
inline std::string Unplayed(const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (std::none_of(GamePlayers().begin(), GamePlayers().end(), [&](const GamePlayer& p) { return p.name == n; })) return n;
  return "";
}
