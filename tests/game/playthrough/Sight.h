#pragma once
// What the player can tell of a thing in the scene by looking at it: the room it takes (the
// union of its visible meshes) and where on the screen it is.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace sight {

// The box round everything of `go` that is drawn; none when nothing of it shows.
inline std::optional<engine::Bounds> Extent(const engine::GameObject* go) {
  std::optional<engine::Bounds> out;
  if (!go) return out;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(false)) {
    if (!r->enabled()) continue;
    if (out) out->Encapsulate(r->bounds());
    else out = r->bounds();
  }
  return out;
}

// Where a point of the world shows on the screen, in pixels.
inline engine::Vector2 PixelOf(const engine::Vector3& world) {
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

}  // namespace sight
