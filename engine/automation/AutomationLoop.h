#pragma once
// The automation session of an executable: requests from `in`, one line each, replies to `out`,
// one line of JSON each (comments and blank lines get none). No frames run between requests
// unless a request asks for them. Ends on quit, on the game's own quit, or at the end of input.
//
//   int main() {
//     engine::Engine engine;
//     // ... build the game, register its commands with AutomationDriver::Of(engine) ...
//     return engine::RunAutomationLoop(engine, std::cin, std::cout);
//   }
#include <iosfwd>

namespace engine {

class AutomationDriver;
class Engine;

// Uses the engine's driver (AutomationDriver::Of), so commands registered by the game are there.
int RunAutomationLoop(Engine& engine, std::istream& in, std::ostream& out);
int RunAutomationLoop(AutomationDriver& driver, std::istream& in, std::ostream& out);

}  // namespace engine
