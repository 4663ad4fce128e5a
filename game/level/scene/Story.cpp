#include "game/level/scene/Story.h"

#include "game/level/scene/Map.h"

namespace game {

// A story with no ending of its own must not hold the day up: the car leaves and the queue goes on.
void Story::Play(Car* car) { Map::SendCarAway(car); }

}  // namespace game
