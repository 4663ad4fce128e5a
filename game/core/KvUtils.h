#pragma once
// Node search below a parent and template instantiation by path.
#include <string>

#include "engine/core/GameObject.h"

namespace game {

class KvUtils {
 public:
  // Instantiates the template at `path` under `parent` (the scene root when null), keeping its
  // local placement; null, with an error naming the path, when it cannot be made.
  static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent);
};

}  // namespace game
