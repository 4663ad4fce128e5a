#include "game/minigames/rungame/RunGame.h"

namespace game {

void RunGame::Play(Car* /*car*/, RunCar* /*roleCar*/) {}

}  // namespace game
