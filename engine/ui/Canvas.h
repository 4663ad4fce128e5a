#pragma once
// The root of an interface tree. A root canvas is screen-space: its rect covers the screen and is
// the reference resolution scaled by one factor chosen between matching the width (0) and the
// height (1), on a log scale. The game's screens are designed for 1080x1920 matching the width,
// so a taller screen gets a taller canvas. A nested canvas keeps the parent's space but may draw
// in its own sorting order.
//
// Canvas space: one canvas unit is scaleFactor() screen pixels, and a root canvas sits with its
// centre at the screen's centre, so world positions under it are screen pixels.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas, void)
  static void Describe(TypeBuilder<Canvas>& t);

  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: draw in their own sorting order
  std::string worldCamera = "UICamera";  // the camera object that draws this canvas

  RectTransform* rectTransform() const;
  // Root canvases only; nested canvases never drive their rect.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Canvas units to screen pixels.
  float scaleFactor() const;
  // The sorting order this canvas draws with (its own when root or overriding, else its parent's).
  int effectiveSortingOrder() const;

  // Makes a root canvas cover the screen.
  void FitToScreen(const ScreenState& screen);
  static float ScaleFactorFor(Vector2 reference, float match, const ScreenState& screen);
  // Fits every canvas to the screen and runs the queued layouts now.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
