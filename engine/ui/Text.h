#pragma once
// A UTF-8 text in one font, size and colour, aligned in its rect, wrapped at word boundaries
// (a word longer than the line is cut), with optional colour markup (see RichText). Reports its
// preferred size to layout groups and fitters: the widest line unwrapped, and the height of the
// lines wrapped at the rect's width.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(Text, Graphic)
  static void Describe(TypeBuilder<Text>& t);

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  const std::string& font() const { return font_; }
  void SetFont(const std::string& path);  // "" is the interface font
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool supportRichText = true;

  // The text as shown: markup removed when rich text is on.
  std::string plainText() const;

  // A laid-out text in rect space: x from the rect's left edge, y down from its top edge.
  struct Run {
    std::string text;
    Color color;
    float x = 0, width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float x = 0, top = 0, baseline = 0, width = 0;
    std::string text() const;
  };
  struct Layout {
    std::vector<Line> lines;
    float width = 0, height = 0;
  };
  // The text laid out in the current rect (truncated lines dropped).
  Layout ComputeLayout() const;
  // Lines of the text at a given width (<= 0: no wrapping), without alignment or truncation.
  Layout LayoutAtWidth(float width) const;
  float lineHeight() const;

  // ILayoutElement
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  const Font& fontRef() const;

  std::string text_;
  int fontSize_ = 14;
  std::string font_;
  mutable std::shared_ptr<const Font> fontCache_;
};

}  // namespace engine
