#pragma once
// Copies of live objects: a whole tree with its registered components and their fields, the
// copy's references pointing at its own nodes where they pointed inside the original.
#include "engine/core/GameObject.h"

namespace engine {

class ObjectCloner {
 public:
  // A copy of `original` and everything below it. Under `parent` it keeps the original's local
  // pose; at the scene root (no parent) it takes the original's world pose. Components are woken
  // after the whole copy is built, as with a template. Components of unregistered types are
  // left out, with a warning.
  static GameObject* Clone(const GameObject* original, Transform* parent = nullptr);
};

}  // namespace engine
