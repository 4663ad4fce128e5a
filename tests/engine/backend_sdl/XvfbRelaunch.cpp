// Window tests need an X display. Run with none (CI), this executable starts itself again under
// `xvfb-run -a` before any test runs, so `ctest` passes with or without a desktop.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> OwnArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> args;
  std::string a;
  while (std::getline(in, a, '\0')) args.push_back(a);
  return args;
}

bool ListingOnly(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a.rfind("--gtest_list_tests", 0) == 0) return true;
  return false;
}

const bool kRelaunched = [] {
  const char* display = std::getenv("DISPLAY");
  if ((display && *display) || std::getenv("CHECKPOINT_UNDER_XVFB")) return false;
  std::vector<std::string> args = OwnArguments();
  if (args.empty() || ListingOnly(args)) return false;
  setenv("CHECKPOINT_UNDER_XVFB", "1", 1);
  // Mesa's software driver keeps a few allocations until exit, in libraries it unloads first.
  if (!std::getenv("LSAN_OPTIONS")) setenv("LSAN_OPTIONS", "suppressions=" CHECKPOINT_LSAN_SUPPRESSIONS, 1);
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (n <= 0) return false;
  // Parallel tests each start a server: begin the search for a free display number at one of
  // our own, so they rarely race for the same (xvfb-run -a retries those that do). No server
  // reset when the last client leaves: the next window would find the display gone a moment.
  const std::string first = std::to_string(100 + getpid() % 800);
  std::vector<std::string> full{"xvfb-run", "-n", first, "-a", "-s", "-screen 0 1280x1024x24 -noreset",
                                std::string(self, static_cast<size_t>(n))};
  full.insert(full.end(), args.begin() + 1, args.end());
  std::vector<char*> argv;
  for (auto& s : full) argv.push_back(s.data());
  argv.push_back(nullptr);
  execvp("xvfb-run", argv.data());
  std::perror("xvfb-run");  // not installed: the window tests will say there is no display
  return false;
}();

}  // namespace
