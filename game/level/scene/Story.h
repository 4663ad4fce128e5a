#pragma once
// A map's story ending: it takes over the first car that is done at the barrier and ends the
// day. A plain story has no scene of its own and lets the car drive off as usual.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Car;

class Story : public engine::Component {
 public:
  ENGINE_COMPONENT(Story, void)
  static void Describe(engine::TypeBuilder<Story>&) {}

  virtual void Play(Car* car);
};

}  // namespace game
