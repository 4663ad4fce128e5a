/*
 * Parses JSON text after a nesting check, and renders parsed values as short excerpts for
 * messages. The check is a single scan that builds nothing, so text that nests too deep never
 * reaches the parser. Excerpts stop growing soon after the limit is passed and are then cut to
 * size, so a huge value costs little.
 */
#include "engine/core/JsonInput.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr int kExcerptDepth = 8;

// Cuts at a character boundary, so the message stays valid UTF-8.
void CutAt(std::string& s, std::size_t n) {
  if (s.size() <= n) return;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  // With n = 2, the bytes 61 C3 A9 step back to n = 1 and give "a..."; the dots come on top of n.
  s.resize(n);
  s += "...";
}

template <class J>
void Append(const J& value, std::string& out, std::size_t limit, int depth) {
  if (out.size() > limit) return;
  if (value.is_object() || value.is_array()) {
    const bool object = value.is_object();
    // An empty container at this depth still prints as {} or [], since it hides nothing.
    if (depth >= kExcerptDepth && !value.empty()) {
      out += object ? "{...}" : "[...]";
      return;
    }
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Brackets may stay open here; the text is already over the limit, so CutAt trims the end
      // anyway.
      if (out.size() > limit) return;
      if (!first) out += ',';
      first = false;
      if (object) {
        std::string key = it.key().substr(0, limit + 1);
        out += J(std::move(key)).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
        out += ':';
      }
      Append(*it, out, limit, depth + 1);
    }
    out += object ? '}' : ']';
  } else if (value.is_string()) {
    // A long string is cut before it is escaped, not after.
    const auto& s = value.template get_ref<const typename J::string_t&>();
    // The extra byte takes a long string past the limit, so CutAt adds its dots. The cut may split
    // a character, which the replace handler substitutes where dump would otherwise throw.
    out += J(s.substr(0, limit + 1)).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

template <class J>
std::string Excerpt(const J& value, std::size_t maxChars) {
  std::string out;
  Append(value, out, maxChars, 0);
  CutAt(out, maxChars);
  return out;
}

}  // namespace

std::string JsonDepthError(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        return "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " + std::to_string(i) + ")";
      }
    } else if (c == ']' || c == '}') {
      // A stray closing bracket cannot take the depth below zero; reporting it is left to the
      // parser.
      if (depth > 0) --depth;
    }
  }
  return {};
}

std::optional<nlohmann::json> ParseJsonInput(std::string_view text, std::string* error) {
  std::string why = JsonDepthError(text);
  if (why.empty()) {
    try {
      return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      why = e.what();
    }
  }
  if (error) *error = std::move(why);
  return std::nullopt;
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars) { return Excerpt(value, maxChars); }
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxChars) { return Excerpt(value, maxChars); }

}  // namespace engine
