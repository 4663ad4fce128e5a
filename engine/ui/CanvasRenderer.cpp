/*
 * Describes alpha through its accessors, because the value behind them is private, and cull
 * directly.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void CanvasRenderer::Describe(TypeBuilder<CanvasRenderer>& t) {
  t.Property("alpha", &CanvasRenderer::GetAlpha, &CanvasRenderer::SetAlpha).Field("cull", &CanvasRenderer::cull);
}

}  // namespace engine
