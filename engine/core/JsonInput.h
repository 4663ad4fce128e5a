#pragma once
// Limits on JSON that comes from outside the program: the save file, templates, configuration
// files and automation requests.
//
// The JSON library parses without recursion, but copying, comparing and printing a value walk it
// recursively, so a value nested tens of thousands deep would overflow the stack wherever it is
// used later. Every such document is therefore checked for depth before it is parsed; real files
// nest a dozen levels. And a value from outside is never printed whole into a message: an excerpt
// says enough.
//
// Example:
//   std::string error;
//   const auto j = engine::ParseJsonInput(text, &error);
//   if (!j) return Refuse("settings.json: " + error);
//   if (!j->is_object()) return Refuse("settings.json: expected an object, got " + engine::JsonExcerpt(*j));
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Arrays and objects inside one another, counting the outermost.
inline constexpr int kMaxJsonDepth = 512;

// Empty when `text` nests no deeper than kMaxJsonDepth, else the reason, such as
// "nests deeper than 512 levels (at byte 1040)". Looks only at brackets outside strings: the
// text need not be valid JSON, the parser reports that.
std::string JsonDepthError(std::string_view text);

// The parsed text, or nothing with *error saying why (too deep, or the parser's message).
std::optional<nlohmann::json> ParseJsonInput(std::string_view text, std::string* error);

// The JSON text of `value` cut to about maxChars, ending in "..." when cut. Never walks deeper
// than a few levels nor further than it prints.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 80);
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxChars = 80);

}  // namespace engine
