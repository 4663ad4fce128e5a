#pragma once
// The magnifier search's screen: one progress slot per object hidden on the driver.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class SearchUI : public engine::Component {
 public:
  ENGINE_COMPONENT(SearchUI, void)
  static void Describe(engine::TypeBuilder<SearchUI>&) {}

  static inline engine::Handle<SearchUI> Inst;
  static SearchUI* Create();
  static void SetItem(int num);
};

}  // namespace game
