#include "game/level/scene/Role.h"

#include "engine/core/Statics.h"

namespace game {

engine::Handle<Role> Role::Inst;
ENGINE_STATIC(Role::Inst);

}  // namespace game
