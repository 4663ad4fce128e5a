/*
 * Adds the interface component types to the type registry, one call for each type.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A new interface component needs its own line here besides its Describe, which by itself
// registers nothing in this function.
void RegisterUiTypes() {
  TypeRegistry::Add<RectTransform>();
  TypeRegistry::Add<Canvas>();
  TypeRegistry::Add<CanvasRenderer>();
  TypeRegistry::Add<CanvasGroup>();
  // Graphic, like Selectable and LayoutGroup below, has no include of its own here; its
  // declaration arrives through the other widget headers, so dropping one of those can break these
  // lines.
  TypeRegistry::Add<Graphic>();
  TypeRegistry::Add<Image>();
  TypeRegistry::Add<Text>();
  TypeRegistry::Add<Outline>();
  TypeRegistry::Add<Selectable>();
  TypeRegistry::Add<Button>();
  TypeRegistry::Add<Toggle>();
  TypeRegistry::Add<Slider>();
  TypeRegistry::Add<LayoutGroup>();
  TypeRegistry::Add<HorizontalLayoutGroup>();
  TypeRegistry::Add<VerticalLayoutGroup>();
  TypeRegistry::Add<LayoutElement>();
  TypeRegistry::Add<ContentSizeFitter>();
  // RectMask2D and PointerListener have an empty Describe, so they add a type without any fields.
  TypeRegistry::Add<RectMask2D>();
  TypeRegistry::Add<Mask>();
  TypeRegistry::Add<PointerListener>();
}

}  // namespace engine
