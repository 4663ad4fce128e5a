#pragma once
// A flat picture in the world (money pads, floor marks), tinted, flippable, ordered among sprites.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer, Renderer)
  static void Describe(TypeBuilder<SpriteRenderer>& t);

  std::string sprite;  // picture path under assets/
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};  // world units, centred on the object

  Bounds localBounds() const override { return Bounds({0, 0, 0}, {size.x, size.y, 0}); }
  int defaultRenderQueue() const override { return Material::kTransparentQueue; }
};

}  // namespace engine
