#pragma once
// The arguments of one request, with readers that explain what is wrong with a bad one.
// Every reader throws ArgumentError naming the argument, so handlers stay short.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/CommandLine.h"

namespace engine {

class VerbArgs {
 public:
  VerbArgs() = default;
  // The words after the first `skip` words of `line` (the verb, and for a command its name).
  VerbArgs(const CommandLine& line, size_t skip);
  // From plain words, for in-process calls.
  explicit VerbArgs(std::vector<std::string> words);

  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  bool Has(size_t i) const { return i < words_.size(); }
  const std::vector<std::string>& words() const { return words_; }
  // The arguments from i on, as their own list (the arguments of a command after its name).
  VerbArgs From(size_t i) const;

  const std::string& Text(size_t i, std::string_view what) const;
  double Number(size_t i, std::string_view what) const;
  long long Integer(size_t i, std::string_view what) const;
  std::uint64_t Unsigned(size_t i, std::string_view what) const;
  // The line from argument i to its end as written (a JSON value with blanks); a single
  // quoted word gives its unquoted text.
  std::string Rest(size_t i, std::string_view what) const;
  // Argument i as JSON; text that is not JSON is taken as a string.
  nlohmann::json Value(size_t i, std::string_view what) const;

  // True when `word` is one of the arguments from `from` on (optional flags like "all").
  bool HasWord(std::string_view word, size_t from = 0) const;
  void AtMost(size_t count) const;

  // Parsers shared with the driver; nullopt when the text is no such number.
  static std::optional<double> ParseNumber(std::string_view text);
  static std::optional<long long> ParseInteger(std::string_view text);

 private:
  std::vector<std::string> words_;
  std::vector<std::string> rests_;  // raw line from each word on
};

}  // namespace engine
