#pragma once
// An object hidden on a person, found under the search magnifier.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Magnifying;

class SearchItem : public engine::Component {
 public:
  ENGINE_COMPONENT(SearchItem, void)
  static void Describe(engine::TypeBuilder<SearchItem>&) {}

  void CheakInMagnify(Magnifying* magnify);
};

}  // namespace game
