/*
 * Runs the checkpoint program as a child process on a temporary copy of the assets in which one
 * reference has been broken, then checks the exit code and the printed fault. The helper folds
 * launching, reading and exit status into one Outcome, so the test compares plain values.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "checkpoint/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out;
};

Outcome Checkpoint(const std::string& args) {
  Outcome r;
  FILE* p = popen((std::string(CHECKPOINT_EXE) + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) r.out += buf;
  const int status = pclose(p);
  // WEXITSTATUS has a meaning just after a normal exit. A run ended by a signal gives -1, the same
  // as a failed popen, and so matches neither expected code, 1 or 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// `checkpoint --lint` on other content given with --assets prints the faulty file and fails (the
// shipped content passing the same check is the content test's first case).
TEST(LintTest, ABrokenCopyFailsNamingTheFile) {
  std::random_device rd;
  const fs::path copy = fs::temp_directory_path() / ("checkpoint-lint-" + std::to_string(rd()));
  fs::copy(CHECKPOINT_ASSETS_DIR, copy, fs::copy_options::recursive);
  {
    std::ifstream in(copy / "UI/LoadingUI.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"UI/Anim/LoadingCar\"";
    // Guards the replace below, which would throw std::out_of_range if given npos.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"UI/Anim/Gone\"");
    std::ofstream(copy / "UI/LoadingUI.json") << text;
  }
  const Outcome broken = Checkpoint("--lint --assets " + copy.string());
  EXPECT_EQ(broken.code, 1);
  EXPECT_NE(broken.out.find("UI/LoadingUI.json: node \"car\": component Animator: field \"controller\""), std::string::npos) << broken.out;

  EXPECT_EQ(Checkpoint("--lint --assets " + (copy / "nowhere").string()).code, 2);
  std::error_code ec;
  fs::remove_all(copy, ec);
}

}  // namespace
