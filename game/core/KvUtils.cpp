#include "game/core/KvUtils.h"

#include "engine/resources/Resources.h"

namespace game {

engine::GameObject* KvUtils::Instantiate(const std::string& path, engine::Transform* parent) {
  // The loader logs what went wrong, naming the file and the node.
  return engine::Resources::Instantiate(path, parent);
}

}  // namespace game
