#pragma once
// Base of everything an interface draws (images, texts). A graphic fills its node's rect, has a
// colour, and is a raycast target unless told otherwise. A plain Graphic draws nothing and serves
// as an invisible touch area.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class CanvasRenderer;
class RectTransform;

class Graphic : public Component {
  ENGINE_COMPONENT(Graphic, void)
  static void Describe(TypeBuilder<Graphic>& t);

  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  CanvasRenderer* canvasRenderer() const;
  // The nearest canvas above (or on) this node, or null.
  Canvas* canvas() const;

  // The tint of a selectable that targets this graphic (pressed, disabled, ...), applied on top of
  // the colour when drawing.
  Color tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }
  // Colour, tint, canvas renderer alpha and canvas group alpha: what the renderer draws.
  Color drawColor() const;

  // Whether a screen point hits this graphic (its rect; masks are checked by the event system).
  virtual bool Raycast(Vector2 screenPoint) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Something that changes the graphic's preferred size changed.
  void SetLayoutDirty();

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
};

}  // namespace engine
