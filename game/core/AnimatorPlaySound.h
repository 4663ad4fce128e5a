#pragma once
// Target of animation events that make a sound: PlaySound("Shoot") plays "Common:Shoot".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AnimatorPlaySound : public engine::Component {
 public:
  ENGINE_COMPONENT(AnimatorPlaySound, void)
  static void Describe(engine::TypeBuilder<AnimatorPlaySound>& t);

  void PlaySound(std::string soundName);
};

}  // namespace game
