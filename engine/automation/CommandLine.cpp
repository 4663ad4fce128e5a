/*
 * Splits a request line into words in one left-to-right pass and turns text back into a word that
 * Parse reads unchanged. Parse and Quote must agree on blanks and escapes: both use IsBlank, and
 * each escape Quote writes is one Parse decodes.
 */
#include "engine/automation/CommandLine.h"

#include "engine/automation/VerbError.h"

namespace engine {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

CommandLine CommandLine::Parse(std::string_view line) {
  CommandLine out;
  out.line_ = std::string(line);
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    CommandWord word;
    word.offset = i;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word.text += c;
          continue;
        }
        // A backslash that ends the line leaves closed false, so it is reported as an unterminated
        // quote.
        if (i >= line.size()) break;
        const char e = line[i++];
        switch (e) {
          case '"': word.text += '"'; break;
          case '\\': word.text += '\\'; break;
          case 'n': word.text += '\n'; break;
          case 't': word.text += '\t'; break;
          default:
            // i is already past the escape letter, so i - 1 is the backslash's column counted from
            // 1: in "a\q" i is 4 and the column is 3.
            throw ArgumentError("unknown escape \\" + std::string(1, e) + " in a quoted word at column " +
                                std::to_string(i - 1));
        }
      }
      if (!closed) throw ArgumentError("unterminated quote starting at column " + std::to_string(word.offset + 1));
      if (i < line.size() && !IsBlank(line[i]))
        throw ArgumentError("text right after a closing quote at column " + std::to_string(i + 1));
    } else {
      while (i < line.size() && !IsBlank(line[i])) word.text += line[i++];
    }
    out.words_.push_back(std::move(word));
  }
  return out;
}

bool CommandLine::IsBlankOrComment(std::string_view line) {
  for (char c : line) {
    if (IsBlank(c)) continue;
    return c == '#';
  }
  return true;
}

std::string CommandLine::Quote(std::string_view text) {
  // Unquoted, empty text would vanish as a word and a leading quote would open a quoted one. A
  // later quote, as in a"b, needs nothing.
  bool needs = text.empty() || text.front() == '"';
  for (char c : text)
    if (IsBlank(c)) needs = true;
  if (!needs) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace engine
