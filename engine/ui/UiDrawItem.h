#pragma once
// One graphic to draw, in draw order, with what the renderer needs to draw it.
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct UiDrawItem {
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;  // the root or sorting canvas it draws with
  int sortingOrder = 0;
  Color color;  // colour, tint, renderer and canvas group alpha
  // Masks above it, outermost first (rect masks and stencil masks); touches must fall inside all.
  std::vector<Handle<RectTransform>> clippers;
  // Intersection of the rect masks above, in screen pixels; none when no rect mask clips it.
  std::optional<Rect> clipRect;
  int stencilDepth = 0;     // stencil masks above it
  bool isMaskGraphic = false;  // writes the stencil for the nodes below
  bool visible = true;         // false for a mask graphic that only masks
};

}  // namespace engine
