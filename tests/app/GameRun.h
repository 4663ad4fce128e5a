#pragma once
// The real executable run from a test: its output, its exit code and its automation replies.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace apptest {

struct GameRun {
  int exit = -1;
  std::string output;  // everything it printed on standard output
  // The lines of the output that are JSON: the automation replies.
  std::vector<nlohmann::json> Replies() const;
};

// The executable with `arguments` (a shell command line after the program's name).
GameRun RunExe(const std::string& arguments);

// A folder name under the temporary folder that no other run uses.
std::filesystem::path FreshFolder(const std::string& prefix);

}  // namespace apptest
