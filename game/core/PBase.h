#pragma once
// Component base whose creation, start and destruction reach subclasses as SuperAwake,
// SuperStart and SuperDestroy.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PBase : public engine::Component {
 public:
  ENGINE_COMPONENT(PBase, void)
  static void Describe(engine::TypeBuilder<PBase>&) {}

 protected:
  void Awake() final { SuperAwake(); }
  void Start() final { SuperStart(); }
  void OnDestroy() final { SuperDestroy(); }

  virtual void SuperAwake() {}
  virtual void SuperStart() {}
  virtual void SuperDestroy() {}
};

}  // namespace game
