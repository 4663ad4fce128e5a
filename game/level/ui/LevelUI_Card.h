#pragma once
// One look of the ID card (the ordinary licence, the boar rider's, the saucer pilot's): its
// tappable plate and photo fields and the resting pictures shown once a field cannot be tapped.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class LevelUI_Card : public engine::Component {
 public:
  ENGINE_COMPONENT(LevelUI_Card, void)
  static void Describe(engine::TypeBuilder<LevelUI_Card>& t);

  engine::Handle<engine::Button> id;
  engine::Handle<engine::Button> head;
  engine::Handle<engine::GameObject> id2;
  engine::Handle<engine::GameObject> head2;

  // Both fields can be checked again (a new card handed over).
  void ResetButton();
  // A field counts as checked once its button no longer takes taps.
  bool IdChecked() const;
  bool HeadChecked() const;
};

}  // namespace game
