/*
 * Holds the arguments of one request in two parallel lists: the parsed words, and for each word
 * the text from there to the end of the request. The number readers fetch their word through Text,
 * which throws when it is missing, and then demand that all of it parses. Rest and Value use the
 * second list, so a JSON value with blanks survives the split into words.
 */
#include "engine/automation/VerbArgs.h"

#include <charconv>
#include <cmath>

#include "engine/automation/VerbError.h"
#include "engine/core/JsonInput.h"

namespace engine {

namespace {
std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return std::string(s);
}
}  // namespace

VerbArgs::VerbArgs(const CommandLine& line, size_t skip) {
  const auto& words = line.words();
  for (size_t i = skip; i < words.size(); ++i) {
    words_.push_back(words[i].text);
    // The offset points into the raw line, so quotes and runs of blanks stay as written; only
    // trailing blanks are cut.
    rests_.push_back(Trimmed(std::string_view(line.line()).substr(words[i].offset)));
  }
}

// The words "a", "b", "c" give the rests "a b c", "b c" and "c". The joining appends from words_,
// not rests_, so no word is added twice.
VerbArgs::VerbArgs(std::vector<std::string> words) : words_(std::move(words)) {
  for (const std::string& w : words_) {
    rests_.push_back(w);
  }
  // Rest() of in-process words is the words joined, as a line would have carried them.
  for (size_t i = 0; i < words_.size(); ++i)
    for (size_t j = i + 1; j < words_.size(); ++j) rests_[i] += " " + words_[j];
}

VerbArgs VerbArgs::From(size_t i) const {
  VerbArgs out;
  for (size_t k = i; k < words_.size(); ++k) {
    out.words_.push_back(words_[k]);
    out.rests_.push_back(rests_[k]);
  }
  return out;
}

const std::string& VerbArgs::Text(size_t i, std::string_view what) const {
  if (!Has(i)) throw ArgumentError("missing " + std::string(what));
  return words_[i];
}

std::optional<double> VerbArgs::ParseNumber(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // All the text must be used up: "1.5x" stops at the x and is refused. from_chars also reads
  // "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> VerbArgs::ParseInteger(std::string_view text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // A value too large for long long sets ec, so it is refused and not clipped.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

double VerbArgs::Number(size_t i, std::string_view what) const {
  const std::string& t = Text(i, what);
  if (auto v = ParseNumber(t)) return *v;
  throw ArgumentError(std::string(what) + " must be a number, got \"" + t + "\"");
}

long long VerbArgs::Integer(size_t i, std::string_view what) const {
  const std::string& t = Text(i, what);
  if (auto v = ParseInteger(t)) return *v;
  throw ArgumentError(std::string(what) + " must be a whole number, got \"" + t + "\"");
}

std::uint64_t VerbArgs::Unsigned(size_t i, std::string_view what) const {
  const std::string& t = Text(i, what);
  std::uint64_t v = 0;
  const char* end = t.data() + t.size();
  // from_chars takes no minus sign for an unsigned type, so "-1" is refused and does not wrap.
  auto [ptr, ec] = std::from_chars(t.data(), end, v);
  if (ec != std::errc() || ptr != end) throw ArgumentError(std::string(what) + " must be a whole number >= 0, got \"" + t + "\"");
  return v;
}

std::string VerbArgs::Rest(size_t i, std::string_view what) const {
  (void)Text(i, what);
  if (i + 1 == words_.size()) return words_[i];
  return rests_[i];
}

nlohmann::json VerbArgs::Value(size_t i, std::string_view what) const {
  const std::string text = Rest(i, what);
  // Depth is checked on the text before the parser builds anything from it. The parser is told not
  // to throw, so bad JSON comes back discarded and becomes a string: 12 gives a number, Idle a
  // string.
  if (const std::string tooDeep = JsonDepthError(text); !tooDeep.empty())
    throw ArgumentError(std::string(what) + ": the value " + tooDeep);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return nlohmann::json(text);
  return j;
}

bool VerbArgs::HasWord(std::string_view word, size_t from) const {
  for (size_t i = from; i < words_.size(); ++i)
    if (words_[i] == word) return true;
  return false;
}

void VerbArgs::AtMost(size_t count) const {
  if (words_.size() > count)
    throw ArgumentError("too many arguments: \"" + words_[count] + "\" and after are not understood");
}

}  // namespace engine
