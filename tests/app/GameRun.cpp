/*
 * Runs the program through the shell, collects its standard output and picks the JSON replies out
 * of it.
 */
#include "GameRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <random>

namespace apptest {

std::vector<nlohmann::json> GameRun::Replies() const {
  std::vector<nlohmann::json> replies;
  size_t from = 0;
  // Text after the last newline is not examined, so a reply cut off mid-line is dropped.
  for (size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1) {
    // With exceptions off, a plain log line yields a discarded value and is skipped.
    const auto j = nlohmann::json::parse(output.substr(from, end - from), nullptr, false);
    if (!j.is_discarded()) replies.push_back(j);
  }
  return replies;
}

GameRun RunExe(const std::string& arguments) {
  const std::string command = std::string(CHECKPOINT_EXE) + " " + arguments;
  GameRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char buf[65536];
  while (std::fgets(buf, sizeof buf, out)) run.output += buf;
  const int status = pclose(out);
  // Exit code 2 gives 2; a shell ended by a signal gives -1.
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::filesystem::path FreshFolder(const std::string& prefix) {
  std::random_device rd;
  return std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
}

}  // namespace apptest
