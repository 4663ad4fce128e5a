#pragma once
// Something hidden on a driver (on the driver's x-ray twin, so only the lens shows it): found
// once it has stayed under the lens's glass for more than a second.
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
  static void Describe(engine::TypeBuilder<SearchItem>& t);

  // The picture "Contraband/<picId>" that flies into the screen's slot.
  int picId = 1;
  // Seconds under the glass since it last came under it.
  float time = 0;
  bool IsInMagnify = false;

  void CheakInMagnify(Magnifying* magnify);

 protected:
  void Update() override;
};

}  // namespace game
