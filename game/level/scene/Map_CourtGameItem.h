#pragma once
// One answer of a court day's dialogue tree, as the map template writes it.
#include <nlohmann/json.hpp>

namespace game {

struct Map_CourtGameItem {
  // The answer's text key and its identity in the tree.
  int Key = 1001;
  // 0: a wrong final answer; 1: a right final answer; anything else: the Key of the next first answer.
  int choose1 = 0;
  // For a continuing answer: the Key of the next second answer.
  int choose2 = 0;
  // The driver's reply (0: none) and how long it stays up, in seconds.
  int talkKey = 0;
  int talkTime = 0;
  // For a final answer: the driver walks free instead of being arrested.
  bool LetGo = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Map_CourtGameItem, Key, choose1, choose2, talkKey, talkTime, LetGo)

}  // namespace game
