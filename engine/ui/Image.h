#pragma once
// A picture named by resource path ("Contraband/3"), drawn simple, nine-sliced, tiled or filled.
// The renderer loads the pixels; this side keeps what to draw and how much of it (fill).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(Image, Graphic)
  static void Describe(TypeBuilder<Image>& t);

  const std::string& sprite() const { return sprite_; }
  void SetSprite(const std::string& path) { sprite_ = path; }
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // see FillMethod
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // The visible part of the rect in 0..1 rect space, as a fan around its first point: the whole
  // quad unless the image is filled; empty when nothing shows.
  std::vector<Vector2> FillShape() const;

 private:
  std::string sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
