/*
 * Lays out a string as lines of coloured runs and measures it with the same code. LayoutAtWidth
 * does the main work: markup to glyphs, glyphs to wrapped lines, lines to runs with positions.
 * ComputeLayout adds truncation and alignment for the current rect, while the preferred sizes use
 * the plain result. Layouts are built anew on each call; only the font is cached, until SetFont
 * drops it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/math/Json.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
  t.Property("text", &Text::text, &Text::SetText)
      .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
      .Property("font", &Text::font, &Text::SetFont)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("supportRichText", &Text::supportRichText);
}

void Text::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  SetLayoutDirty();
}

void Text::SetFontSize(int size) {
  // A negative size is stored as 0, so the comparison below sees the value that would be kept.
  size = std::max(0, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  SetLayoutDirty();
}

void Text::SetFont(const std::string& path) {
  font_ = path;
  // The next fontRef call fetches the font for the new path.
  fontCache_.reset();
  SetLayoutDirty();
}

const Font& Text::fontRef() const {
  if (!fontCache_) fontCache_ = Font::Get(font_);
  return *fontCache_;
}

std::string Text::plainText() const { return supportRichText ? RichText::Strip(text_) : text_; }

std::string Text::Line::text() const {
  std::string out;
  for (const Run& r : runs) out += r.text;
  return out;
}

float Text::lineHeight() const { return fontRef().LineHeight(static_cast<float>(fontSize_)) * lineSpacing; }

namespace {

struct Glyph {
  char32_t cp;
  Color color;
  float advance;  // including the kerning with the glyph before
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

// A glyph's advance is fixed before wrapping, so moving glyphs to another line only needs their
// widths summed again. Even an empty text yields one line, and so one line's height.
Text::Layout Text::LayoutAtWidth(float maxWidth) const {
  const Font& font = fontRef();
  const auto size = static_cast<float>(fontSize_);
  std::vector<RichText::Run> runs;
  if (supportRichText)
    runs = RichText::Parse(text_);
  else
    runs.push_back({text_, std::nullopt, false, false});

  // Split into hard lines of glyphs.
  std::vector<std::vector<Glyph>> hard(1);
  // Carried across runs, so a colour change inside a word keeps its kerning, and reset at a
  // newline, so the first glyph of a line has none.
  char32_t prev = 0;
  for (const RichText::Run& run : runs) {
    const Color c = run.color.value_or(color());
    for (char32_t cp : RichText::DecodeUtf8(run.text)) {
      // Dropped, so that a carriage return followed by a newline makes a single break.
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        hard.emplace_back();
        prev = 0;
        continue;
      }
      const float kern = prev ? font.Kerning(prev, cp, size) : 0;
      hard.back().push_back({cp, c, font.Advance(cp, size) + kern});
      prev = cp;
    }
  }

  // Wrap each hard line greedily.
  std::vector<std::vector<Glyph>> lines;
  for (auto& glyphs : hard) {
    if (maxWidth <= 0) {
      lines.push_back(std::move(glyphs));
      continue;
    }
    std::vector<Glyph> line;
    float width = 0;
    size_t breakAt = 0;  // glyphs before this index may end the line (0: no chance yet)
    for (const Glyph& g : glyphs) {
      // A space never starts a new line; it may hang past the edge and becomes the place to break
      // after.
      if (IsSpace(g.cp)) {
        line.push_back(g);
        width += g.advance;
        breakAt = line.size();
        continue;
      }
      if (BreaksAnywhere(g.cp) && !line.empty()) breakAt = line.size();
      // The small tolerance keeps rounding from wrapping a line that just fits. A line takes at
      // least one glyph however narrow the width, so the loop cannot produce endless empty lines.
      if (width + g.advance > maxWidth + 0.01f && !line.empty()) {
        std::vector<Glyph> rest;
        // Without a break so far the word is cut here. Otherwise the glyphs after the break move
        // down: at width 5 with glyphs 1 wide, "ab cdef" overflows at "e", leaves "ab " and
        // carries "cd" on.
        if (breakAt > 0) {
          rest.assign(line.begin() + static_cast<long>(breakAt), line.end());
          line.resize(breakAt);
        }
        lines.push_back(std::move(line));
        line = std::move(rest);
        width = 0;
        for (const Glyph& r : line) width += r.advance;
        // The carried glyphs hold no break, since breakAt marked the last one.
        breakAt = 0;
      }
      line.push_back(g);
      width += g.advance;
      if (BreaksAnywhere(g.cp)) breakAt = line.size();
    }
    lines.push_back(std::move(line));
  }

  Layout out;
  const float lh = lineHeight();
  const float ascent = font.Ascent(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    Line line;
    line.top = static_cast<float>(i) * lh;
    line.baseline = line.top + ascent;
    auto& glyphs = lines[i];
    size_t end = glyphs.size();
    while (end > 0 && IsSpace(glyphs[end - 1].cp)) --end;  // trailing spaces do not count for alignment
    float x = 0;
    for (size_t k = 0; k < end; ++k) {
      const Glyph& g = glyphs[k];
      // Neighbouring glyphs of equal colour share a run, even when they came from different markup
      // runs.
      if (line.runs.empty() || !(line.runs.back().color == g.color)) line.runs.push_back({"", g.color, x, 0});
      RichText::AppendUtf8(line.runs.back().text, g.cp);
      line.runs.back().width += g.advance;
      x += g.advance;
    }
    line.width = x;
    out.width = std::max(out.width, x);
    out.lines.push_back(std::move(line));
  }
  out.height = static_cast<float>(out.lines.size()) * lh;
  return out;
}

Text::Layout Text::ComputeLayout() const {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  // A width of 0 would mean no wrapping, so a rect without width is given a tiny one and wraps
  // glyph by glyph.
  Layout layout = LayoutAtWidth(horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(r.width, 0.001f) : 0);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    const float lh = lineHeight();
    // Counts the lines that fit whole: at line height 20, a rect 50 high keeps 2 lines, and the
    // height becomes 40. A rect lower than one line shows nothing.
    size_t keep = 0;
    while (keep < layout.lines.size() && static_cast<float>(keep + 1) * lh <= r.height + 0.01f) ++keep;
    layout.lines.resize(keep);
    layout.height = static_cast<float>(keep) * lh;
  }
  const float ax = AnchorAlignX(alignment), ay = AnchorAlignYFromTop(alignment);
  // Spare height is shared out by ay: 100 high with 40 of text and ay 0.5 starts at 30. Text
  // taller than the rect gives a negative top and spills over the upper edge unless ay is 0.
  const float top = (r.height - layout.height) * ay;
  for (Line& line : layout.lines) {
    line.x = (r.width - line.width) * ax;
    // Runs were placed from the line's start, so they need the line's shift too.
    for (Run& run : line.runs) run.x += line.x;
    line.top += top;
    line.baseline += top;
  }
  return layout;
}

float Text::preferredWidth() const { return LayoutAtWidth(0).width; }

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  // Uses the same width floor as ComputeLayout, so both wrap alike; the height counts lines that
  // truncation would drop.
  const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 0.001f) : 0;
  return LayoutAtWidth(width).height;
}

}  // namespace engine
