#include "game/level/scene/Role.h"

namespace game {

engine::Handle<Role> Role::Inst;

}  // namespace game
