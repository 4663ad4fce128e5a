#pragma once
// A background person who only plays one animation state, set in the template.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Woman : public engine::Component {
 public:
  enum State { idle = 0, walk = 1, run = 2, drive = 3 };

  ENGINE_COMPONENT(Woman, void)
  static void Describe(engine::TypeBuilder<Woman>& t);

  State StartState = idle;

  void SetAction(State _state);
  State NowState() const { return nowState; }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Animator> animator;
  State nowState = idle;
};

}  // namespace game
