// Every file in tests/app/scenarios is a session a player could have had, piped into the real
// game, headless: each request must be answered "ok" (the `expect` requests are the checks).
//
// A scenario may start with lines that set up the run:
//   #! save {"PassMaxLevelId": {"int": 1009}}   the save the game starts from (a fresh one by default)
//   #! seed 5                                   the random seed (3 by default)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Request {
  int line = 0;
  std::string text;
};

struct Scenario {
  std::vector<Request> requests;
  nlohmann::json save;  // the values of the starting save, or null
  std::string seed = "3";
};

bool IsComment(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

Scenario Load(const fs::path& file) {
  Scenario s;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.starts_with("#! save ")) {
      s.save = nlohmann::json::parse(line.substr(8));
    } else if (line.starts_with("#! seed ")) {
      s.seed = line.substr(8);
    } else if (line.starts_with("#!")) {
      ADD_FAILURE() << file.filename().string() << ":" << number << ": unknown set-up line " << line;
    } else if (!IsComment(line)) {
      s.requests.push_back({number, line});
    }
  }
  return s;
}

std::vector<std::string> ScenarioFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(SCENARIO_DIR))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, PlaysThrough) {
  const fs::path file = fs::path(SCENARIO_DIR) / GetParam();
  const Scenario scenario = Load(file);
  ASSERT_FALSE(scenario.requests.empty()) << file << " holds no request";

  const fs::path dir = apptest::FreshFolder("checkpoint-scenario-");
  fs::create_directories(dir / "data");
  if (!scenario.save.is_null())
    std::ofstream(dir / "data" / "prefs.json") << nlohmann::json{{"version", 1}, {"values", scenario.save}}.dump();
  const apptest::GameRun run = apptest::RunExe("--headless --automation --log-off --seed " + scenario.seed +
                                               " --data-dir " + (dir / "data").string() + " < " + file.string());
  std::error_code ec;
  fs::remove_all(dir, ec);

  const std::vector<nlohmann::json> replies = run.Replies();
  int failures = 0;
  for (size_t i = 0; i < scenario.requests.size(); ++i) {
    const Request& r = scenario.requests[i];
    if (i >= replies.size()) {
      ADD_FAILURE() << GetParam() << ":" << r.line << ": no reply to " << r.text << " (the game stopped; exit "
                    << run.exit << ")";
      break;
    }
    if (replies[i].value("ok", false)) continue;
    // Later steps of a scenario usually fail because of the first; a few are enough to read.
    if (++failures <= 3)
      ADD_FAILURE() << GetParam() << ":" << r.line << ": " << r.text << "\n  " << replies[i].value("error", replies[i].dump());
  }
  if (failures > 3) ADD_FAILURE() << "and " << failures - 3 << " more requests failed";
  EXPECT_EQ(run.exit, 0);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(ScenarioFiles()), TestName);

}  // namespace
