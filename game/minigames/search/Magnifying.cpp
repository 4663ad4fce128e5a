#include "game/minigames/search/Magnifying.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Magnifying::Describe(engine::TypeBuilder<Magnifying>& t) {
  t.Field("cheakLeft", &Magnifying::cheakLeft)
      .Field("cheakRight", &Magnifying::cheakRight)
      .Field("cheakBottom", &Magnifying::cheakBottom)
      .Field("cheakTop", &Magnifying::cheakTop);
}

ENGINE_STATIC(Magnifying::Inst);

void Magnifying::SetVisible(bool /*able*/) {}

}  // namespace game
