#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> RunScenario(const std::string& scenario) {
  std::random_device rd;
  const auto data = std::filesystem::temp_directory_path() / ("checkpoint-app-" + std::to_string(rd()));
  const std::string command = std::string(CHECKPOINT_EXE) + " --headless --automation --log-off --seed 3 --data-dir " +
                              data.string() + " < " + SCENARIO_DIR + "/" + scenario;
  std::vector<nlohmann::json> replies;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return replies;
  char line[65536];
  while (std::fgets(line, sizeof line, out)) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) replies.push_back(j);
  }
  pclose(out);
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return replies;
}

TEST(AutomationScriptTest, StartUpAndTheLevelFlowByHand) {
  const auto replies = RunScenario("startup.txt");
  ASSERT_EQ(replies.size(), 9u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(replies[i]["ok"], true) << i << ": " << replies[i].dump();
  EXPECT_EQ(replies[1]["result"], 1001);
  EXPECT_EQ(replies[2]["result"], 1);
  EXPECT_EQ(replies[6]["result"], 1002);
  EXPECT_EQ(replies[7]["ok"], false);  // an unknown verb is an error reply, and the game goes on
  EXPECT_NE(replies[7]["error"].get<std::string>().find("nosuchverb"), std::string::npos);
  EXPECT_EQ(replies[8]["ok"], true);  // quit
}

struct GameRun {
  int exit = -1;
  std::string output;  // stdout and stderr
};

GameRun RunGame(const std::string& flags) {
  const std::string command = std::string(CHECKPOINT_EXE) + " --headless --frames 2 " + flags + " 2>&1 < /dev/null";
  GameRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, out)) run.output += buf;
  const int status = pclose(out);
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A file or scene named on the command line that cannot be used stops the run before it starts.
TEST(CommandLineTest, FilesThatCannotBeUsedStopTheRunAndSayWhich) {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("checkpoint-args-" + std::to_string(rd()));
  std::filesystem::create_directories(dir / "folder.json");
  std::ofstream(dir / "broken.json") << "{\"ads\": {";
  std::ofstream(dir / "wrongkey.json") << R"({"ads": {"autoClose": "sometimes"}})";
  std::ofstream(dir / "deep.json") << std::string(50000, '[') + std::string(50000, ']');
  const std::string data = " --data-dir " + (dir / "data").string();
  struct Case {
    std::string flags;
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"--sdk-config " + (dir / "none.json").string(), {"none.json", "does not exist"}},
      {"--sdk-config " + (dir / "folder.json").string(), {"folder.json", "is a folder"}},
      {"--sdk-config " + (dir / "broken.json").string(), {"broken.json", "not valid JSON"}},
      {"--sdk-config " + (dir / "wrongkey.json").string(), {"wrongkey.json", "autoClose"}},
      {"--sdk-config " + (dir / "deep.json").string(), {"deep.json", "nests deeper than"}},
      {"--log-off --sdk-config " + (dir / "broken.json").string(), {"broken.json"}},
      {"--scene Game/Scenes/NoSuchScene", {"--scene Game/Scenes/NoSuchScene", "not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const GameRun run = RunGame(c.flags + data);
    EXPECT_EQ(run.exit, 2) << run.output;
    for (const std::string& f : c.fragments) EXPECT_NE(run.output.find(f), std::string::npos) << run.output;
  }
  EXPECT_EQ(RunGame("--log-off" + data).exit, 0);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
