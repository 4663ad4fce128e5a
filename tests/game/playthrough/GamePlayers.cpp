/*
 * Keeps the one player list, built on first call so static registrations can precede it.
 */
#include "GamePlayers.h"

std::vector<GamePlayer>& GamePlayers() {
  static std::vector<GamePlayer> players;
  return players;
}
