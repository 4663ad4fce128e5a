#include "game/minigames/shoot/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Turned about its own z, so the spin never disturbs where the bullet points.
void Bullet::Update() { transform()->Rotate({0, 0, 360.0f * TurnsPerSecond * engine::Time::deltaTime()}); }

}  // namespace game
