#pragma once
// An ad network's error: a code and a text.
#include <string>

namespace engine {

struct AdError {
  int code = 0;
  std::string message;

  // "code 509: No fill"
  std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
  bool operator==(const AdError&) const = default;
};

}  // namespace engine
