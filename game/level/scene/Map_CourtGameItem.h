#pragma once
// One step of a court day's dialogue: the answer that leads to it and what follows it.
#include <nlohmann/json.hpp>

namespace game {

struct Map_CourtGameItem {
  int Key = 1001;
  // 0: a wrong final answer; 1: a right final answer; any other value: the next answer's key.
  int choose1 = 0;
  int choose2 = 0;
  int talkKey = 0;
  int talkTime = 0;
  bool LetGo = false;
};

inline void to_json(nlohmann::json& j, const Map_CourtGameItem& c) {
  j = {{"Key", c.Key},         {"choose1", c.choose1},   {"choose2", c.choose2},
       {"talkKey", c.talkKey}, {"talkTime", c.talkTime}, {"LetGo", c.LetGo}};
}
inline void from_json(const nlohmann::json& j, Map_CourtGameItem& c) {
  c = Map_CourtGameItem{};
  c.Key = j.value("Key", c.Key);
  c.choose1 = j.value("choose1", c.choose1);
  c.choose2 = j.value("choose2", c.choose2);
  c.talkKey = j.value("talkKey", c.talkKey);
  c.talkTime = j.value("talkTime", c.talkTime);
  c.LetGo = j.value("LetGo", c.LetGo);
}

}  // namespace game
