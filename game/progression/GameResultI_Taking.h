#pragma once
// One speech bubble of the chief's talk on the result screen: a copy of the bubble node, placed
// one unit below the lower edge of the bubble before it. The copy stays under the screen until the
// screen goes; nothing keeps this object beyond the caller's use of `bottom`.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class GameResultI_Taking {
 public:
  // `offY` is the lower edge of the previous bubble, 0 for the first one (which keeps the
  // template's own place).
  GameResultI_Taking(engine::GameObject* go, const std::string& str, float offY);

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Transform> bottom;
};

}  // namespace game
