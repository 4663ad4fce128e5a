#include "engine/automation/AutomationLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandLine.h"

namespace engine {

int RunAutomationLoop(Engine& engine, std::istream& in, std::ostream& out) {
  return RunAutomationLoop(AutomationDriver::Of(engine), in, out);
}

int RunAutomationLoop(AutomationDriver& driver, std::istream& in, std::ostream& out) {
  std::string line;
  while (!driver.quitting() && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // scripts written on other systems
    if (CommandLine::IsBlankOrComment(line)) continue;
    // Flushed per reply: the other end reads a reply before it writes the next request.
    out << driver.ExecuteLine(line) << '\n' << std::flush;
  }
  return out ? 0 : 1;
}

}  // namespace engine
