#pragma once
// The per-node draw state a graphic hands to the renderer: an extra alpha and a cull switch.
// Graphics add one to their node when it has none.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class CanvasRenderer : public Component {
  ENGINE_COMPONENT(CanvasRenderer, void)
  static void Describe(TypeBuilder<CanvasRenderer>& t);

  float GetAlpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool cull = false;  // skipped by drawing and by raycasts

 private:
  float alpha_ = 1;
};

}  // namespace engine
