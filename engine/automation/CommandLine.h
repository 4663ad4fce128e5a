#pragma once
// One request line of the automation protocol, split into words.
//
// Words are separated by blanks. A word that starts with a double quote runs to the matching
// quote and may hold blanks and the escapes \" \\ \n \t; anywhere else a quote is an ordinary
// character, so JSON such as {"a":1} passes through as written. Each word keeps where it
// started, so a verb can take the raw rest of the line (a JSON value with blanks in it).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CommandWord {
  std::string text;    // quotes and escapes removed
  size_t offset = 0;   // where the word starts in the line
  bool quoted = false;
};

class CommandLine {
 public:
  // Throws ArgumentError on an unterminated quote, an unknown escape or text glued to a closing quote.
  static CommandLine Parse(std::string_view line);
  // Blank lines and lines whose first non-blank character is '#' carry no request.
  static bool IsBlankOrComment(std::string_view line);
  // The word form of `text`: as it is when it needs no quotes, else quoted and escaped.
  static std::string Quote(std::string_view text);

  const std::vector<CommandWord>& words() const { return words_; }
  const std::string& line() const { return line_; }

 private:
  std::string line_;
  std::vector<CommandWord> words_;
};

}  // namespace engine
