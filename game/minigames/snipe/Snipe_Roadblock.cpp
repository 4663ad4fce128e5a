#include "game/minigames/snipe/Snipe_Roadblock.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(Snipe_Roadblock::Inst);

engine::Vector3 Snipe_Roadblock::GetPos() { return {0, 0, 0}; }
void Snipe_Roadblock::AddForce() {}
void Snipe_Roadblock::StopFall() {}

}  // namespace game
