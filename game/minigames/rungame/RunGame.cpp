#include "game/minigames/rungame/RunGame.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(RunGame::Inst);

void RunGame::Play(Car* /*car*/, RunCar* /*roleCar*/) {}

}  // namespace game
