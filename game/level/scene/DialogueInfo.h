#pragma once
// One line a person says in the speech bubble: its text key number and how long it stays up.
#include <nlohmann/json.hpp>

namespace game {

struct DialogueInfo {
  float time = 0;
  int takeKey = 1001;
};

inline void to_json(nlohmann::json& j, const DialogueInfo& d) { j = {{"time", d.time}, {"takeKey", d.takeKey}}; }
inline void from_json(const nlohmann::json& j, DialogueInfo& d) {
  d = DialogueInfo{};
  d.time = j.value("time", d.time);
  d.takeKey = j.value("takeKey", d.takeKey);
}

}  // namespace game
