#pragma once
// Text standing in the world (number plates, labels over cars), drawn facing its object's -Z.
// Until the desktop renderer measures glyphs with the font, bounds use a fixed advance per character.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextMeshAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
  ENGINE_COMPONENT(TextMesh, Renderer)
  static void Describe(TypeBuilder<TextMesh>& t);

  std::string text;
  int fontSize = 0;  // 0 is the font's own size
  float characterSize = 1;
  float lineSpacing = 1;
  Color color = Color::White();
  TextMeshAnchor anchor = TextMeshAnchor::MiddleCenter;

  int anchorIndex() const { return static_cast<int>(anchor); }
  void SetAnchorIndex(int a);

  // Size of the text block in the object's space.
  Vector2 BlockSize() const;
  Bounds localBounds() const override;
  int defaultRenderQueue() const override { return Material::kTransparentQueue; }

  static constexpr float kAdvance = 0.1f;  // world units per character at size 1, font size 10
};

}  // namespace engine
