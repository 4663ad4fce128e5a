#pragma once
// A request the driver cannot carry out. Thrown by verb handlers and commands; the driver turns
// it into an error reply, so a bad request never stops the game.
#include <stdexcept>
#include <string>

namespace engine {

class VerbError : public std::runtime_error {
 public:
  explicit VerbError(const std::string& message) : std::runtime_error(message) {}
};

// A missing or malformed argument: the reply also shows the verb's usage.
class ArgumentError : public VerbError {
 public:
  explicit ArgumentError(const std::string& message) : VerbError(message) {}
};

}  // namespace engine
