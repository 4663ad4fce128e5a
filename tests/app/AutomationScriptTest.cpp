#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

}  // namespace
