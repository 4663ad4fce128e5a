/*
 * Turns text with inline tags into runs of one style each, and converts between UTF-8 and code
 * points. Parse keeps a stack of styles: an opening tag pushes a changed copy, a matching closing
 * tag pops it, and the text gathered so far is flushed before either. Tags it doesn't accept stay
 * in the text as written. Strip joins the runs of Parse, so it keeps those tags too.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// Gives -1 for a character that is not a hex digit; ParseColor relies on this to reject a bad
// colour before combining digits.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
// which bytes above 0x7F can be where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An empty colour means that no colour tag is in force.
struct Style {
  std::optional<Color> color;
  bool bold = false, italic = false;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
  // One matching pair of quotes is removed; the length test keeps a lone quote from counting as
  // both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    const std::string_view h = v.substr(1);
    for (char c : h)
      if (Hex(c) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return static_cast<float>(Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
    if (h.size() == 6) return Color{byte(0), byte(2), byte(4), 1};
    if (h.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    // One digit per channel, divided by 15, equals the doubled digit over 255: 8 gives 8/15, the
    // same as 0x88/255.
    if (h.size() == 3)
      return Color{static_cast<float>(Hex(h[0])) / 15.0f, static_cast<float>(Hex(h[1])) / 15.0f,
                   static_cast<float>(Hex(h[2])) / 15.0f, 1};
    return std::nullopt;
  }
  const std::string n = Lower(v);
  if (n == "red") return Color{1, 0, 0, 1};
  if (n == "green") return Color{0, 0.5f, 0, 1};
  if (n == "lime") return Color{0, 1, 0, 1};
  if (n == "blue") return Color{0, 0, 1, 1};
  if (n == "white") return Color{1, 1, 1, 1};
  if (n == "black") return Color{0, 0, 0, 1};
  if (n == "yellow") return Color{1, 1, 0, 1};
  if (n == "cyan" || n == "aqua") return Color{0, 1, 1, 1};
  if (n == "magenta") return Color{1, 0, 1, 1};
  if (n == "grey" || n == "gray") return Color{0.5f, 0.5f, 0.5f, 1};
  if (n == "orange") return Color{1, 0.647f, 0, 1};
  if (n == "purple") return Color{0.5f, 0, 0.5f, 1};
  return std::nullopt;
}

std::vector<RichText::Run> RichText::Parse(std::string_view s) {
  std::vector<Run> runs;
  // The plain base style is never popped, as pop needs an open tag, so stack.back() is valid
  // throughout and the stack stays one longer than open.
  std::vector<Style> stack{Style{}};
  std::vector<char> open;  // which tag each pushed style came from: 'c', 'b', 'i', 's'
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const Style& st = stack.back();
    runs.push_back({std::move(current), st.color, st.bold, st.italic});
    current.clear();
  };
  auto push = [&](char kind, Style st) {
    flush();
    stack.push_back(st);
    open.push_back(kind);
  };
  auto pop = [&](char kind) {
    // Only the innermost tag can be closed. In "<b><i>x</b>" the last tag meets an open 'i', is
    // refused and stays in the text, giving "x</b>" in bold italic.
    if (open.empty() || open.back() != kind) return false;
    flush();
    stack.pop_back();
    open.pop_back();
    return true;
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const size_t close = s.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        const std::string lower = Lower(tag);
        bool taken = false;
        if (lower.rfind("color=", 0) == 0) {
          // An unreadable colour leaves taken false, so the tag shows as text and its later
          // "</color>" has nothing of its own to close.
          if (auto c = ParseColor(tag.substr(6))) {
            Style st = stack.back();
            st.color = c;
            push('c', st);
            taken = true;
          }
        } else if (lower == "/color") {
          taken = pop('c');
        } else if (lower == "b" || lower == "i") {
          Style st = stack.back();
          (lower == "b" ? st.bold : st.italic) = true;
          push(lower[0], st);
          taken = true;
        } else if (lower == "/b" || lower == "/i") {
          taken = pop(lower[1]);
        } else if (lower.rfind("size=", 0) == 0 && lower.size() > 5) {
          // Sizes are not laid out separately; the tag is only removed.
          push('s', stack.back());
          taken = true;
        } else if (lower == "/size") {
          taken = pop('s');
        }
        if (taken) {
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is consumed, so a tag after a stray '<' is still found: "a < <b>x" gives
    // "a < " plain and "x" bold.
    current.push_back(s[i]);
    ++i;
  }
  // Tags still open at the end need no closing; the remaining text keeps their style.
  flush();
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const Run& r : Parse(markup)) out += r.text;
  return out;
}

// Each malformed byte becomes U+FFFD and decoding resumes at the next byte, so a cut-off E2 82
// gives two of them. The complete E2 82 AC gives 0x20AC.
std::u32string RichText::DecodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      len = 1;
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    }
    // A stray continuation byte leaves len at 0 and fails here; the length check also keeps the
    // loop below from reading past the end.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// Picks the shortest form by range and appends it to out: 0x20AC becomes E2 82 AC.
void RichText::AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace engine
