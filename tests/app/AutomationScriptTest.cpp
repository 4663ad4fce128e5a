#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

using apptest::FreshFolder;
using apptest::GameRun;
using apptest::RunExe;

// A bad request (an unknown verb, a command given a wrong argument) is an error reply that says
// what is wrong, and the session goes on.
TEST(AutomationScriptTest, BadRequestsAreErrorsAndTheGameGoesOn) {
  const auto dir = FreshFolder("checkpoint-app-");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "session.txt") << "step 2\nnosuchverb\ncall GameManger::LevelId\ncall GameResult::Create 2\n"
                                          "call GameResult::Create\nquit\n";
  const GameRun run = RunExe("--headless --automation --log-off --seed 3 --data-dir " + (dir / "data").string() + " < " +
                             (dir / "session.txt").string());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const auto replies = run.Replies();
  ASSERT_EQ(replies.size(), 6u) << run.output;
  EXPECT_EQ(replies[0]["ok"], true);
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_NE(replies[1]["error"].get<std::string>().find("nosuchverb"), std::string::npos);
  EXPECT_EQ(replies[2]["result"], 1001);
  // The day's end takes a verdict, and only 1 or 0.
  EXPECT_NE(replies[3].value("error", "").find("WIN must be 1 (a win) or 0 (a loss)"), std::string::npos) << replies[3];
  EXPECT_NE(replies[4].value("error", "").find("missing WIN"), std::string::npos) << replies[4];
  EXPECT_EQ(replies[5]["ok"], true);  // quit
  EXPECT_EQ(run.exit, 0);
}

GameRun RunGame(const std::string& flags) { return RunExe("--headless --frames 2 " + flags + " 2>&1 < /dev/null"); }

// A file or scene named on the command line that cannot be used stops the run before it starts.
TEST(CommandLineTest, FilesThatCannotBeUsedStopTheRunAndSayWhich) {
  const auto dir = FreshFolder("checkpoint-args-");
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

// The request under each verb of docs/AUTOMATION.md, in the order the document gives them.
std::vector<std::string> DocumentedRequests() {
  std::ifstream in(DOCS_DIR "/AUTOMATION.md");
  std::vector<std::string> requests;
  std::string line;
  bool inVerbs = false, underVerb = false, inBlock = false;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) inVerbs = line == "## Verbs";
    if (line.starts_with("### ")) underVerb = inVerbs;
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      continue;
    }
    if (inBlock && underVerb && !line.empty()) requests.push_back(line);
  }
  return requests;
}

// Every example of the automation guide is run against the real game, so the guide stays true:
// one session on the timeline day, as the guide says.
TEST(AutomationDocTest, EveryExampleOfTheGuideWorksOnTheGame) {
  const std::vector<std::string> requests = DocumentedRequests();
  ASSERT_GE(requests.size(), 20u);  // the parse found the examples
  const auto dir = FreshFolder("checkpoint-doc-");
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << R"({"version":1,"values":{"PassMaxLevelId":{"int":1009}}})";
  {
    std::ofstream script(dir / "session.txt");
    for (const std::string& r : requests) script << r << "\n";
  }
  const std::vector<nlohmann::json> replies =
      RunExe("--headless --automation --log-off --seed 3 --data-dir " + (dir / "data").string() + " < " +
          (dir / "session.txt").string())
          .Replies();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  ASSERT_EQ(replies.size(), requests.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i]);
    if (requests[i].starts_with("screenshot ")) {  // windowed runs only, as the guide says
      EXPECT_NE(replies[i].value("error", "").find("no screenshots headless"), std::string::npos) << replies[i].dump();
      continue;
    }
    EXPECT_EQ(replies[i]["ok"], true) << replies[i].dump().substr(0, 400);
  }
}

}  // namespace
