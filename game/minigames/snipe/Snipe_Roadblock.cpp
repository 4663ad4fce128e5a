#include "game/minigames/snipe/Snipe_Roadblock.h"

namespace game {

engine::Vector3 Snipe_Roadblock::GetPos() { return {0, 0, 0}; }
void Snipe_Roadblock::AddForce() {}
void Snipe_Roadblock::StopFall() {}

}  // namespace game
