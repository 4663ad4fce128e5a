#pragma once
// The ears of the game. There is one listener for the whole game, so its volume and pause are
// global: they apply to every source whether or not a listener component exists.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioListener : public Component {
 public:
  ENGINE_COMPONENT(AudioListener, void)
  static void Describe(TypeBuilder<AudioListener>&) {}

  // 0..1 over every source (values outside are clamped).
  static float volume();
  static void SetVolume(float volume);
  // Holds every source and every delayed start where it is.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
