#pragma once
// The markup of interface texts: <color=#RRGGBB[AA]> or <color=name> ... </color>, <b>, <i> and
// <size=n>. Tags are taken out for measuring and kept as coloured runs for drawing. Anything that
// is not a well-formed tag stays in the text as written, and an unclosed tag runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class RichText {
 public:
  struct Run {
    std::string text;            // UTF-8, tags removed
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
    bool italic = false;
  };

  static std::vector<Run> Parse(std::string_view markup);
  // The text without its tags.
  static std::string Strip(std::string_view markup);
  // "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name ("red", "yellow", ...).
  static std::optional<Color> ParseColor(std::string_view value);

  // UTF-8 to code points; a malformed byte becomes U+FFFD.
  static std::u32string DecodeUtf8(std::string_view text);
  static void AppendUtf8(std::string& out, char32_t cp);
};

}  // namespace engine
