/*
 * Checks the line-based automation loop twice over: inside the test process on string streams,
 * then as a separate host program fed through a shell pipe. Both ways end in Replies, which turns
 * the output into one JSON value per line, so tests name an answer by its position. Blank lines
 * and # comments in a script produce no answer and must be left out when counting those positions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "AutomationTestScene.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationLoop.h"

using namespace engine;
using nlohmann::json;

namespace {

// Parses with exceptions turned off, so a malformed line fails the test with its text shown but
// still takes a place in the list, and later indexes stay right.
std::vector<json> Replies(const std::string& text) {
  std::vector<json> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    json j = json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "not one line of JSON: " << line;
    out.push_back(j);
  }
  return out;
}

// Nine lines go in and five answers come out: step, frobnicate, get, the first call and quit. The
// step line ends in \r\n to show that a carriage return does not spoil its number.
TEST(AutomationLoopTest, AnswersEachRequestAndStopsAtQuit) {
  Engine engine;
  testscene::Build();
  int calls = 0;
  AutomationDriver::Of(engine).RegisterCommand("Game::Count", [&] { ++calls; });
  std::istringstream in(
      "# a scenario\n"
      "\n"
      "step 2\r\n"
      "frobnicate\n"
      "   # indented comment\n"
      "get World/Car Transform.localPosition\n"
      "call Game::Count\n"
      "quit\n"
      "call Game::Count\n");
  std::ostringstream out;
  EXPECT_EQ(RunAutomationLoop(engine, in, out), 0);
  const auto replies = Replies(out.str());
  ASSERT_EQ(replies.size(), 5u);
  EXPECT_EQ(replies[0]["result"]["frame"], 2);
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_EQ(replies[2]["result"], json::parse("[1.0,2.0,3.0]"));
  EXPECT_EQ(replies[4], json::parse(R"({"ok":true,"result":null})"));
  EXPECT_EQ(calls, 1);  // nothing after quit runs
  EXPECT_EQ(engine.time().frameCount, 2);  // no frames between requests
}

// The last step has no newline after it and must still be answered. The run that requests a quit
// comes second because both runs share one engine; its call is answered, the step behind it is
// not.
TEST(AutomationLoopTest, EndsAtEndOfInputOrWhenTheGameQuits) {
  Engine engine;
  auto& driver = AutomationDriver::Of(engine);
  driver.RegisterCommand("Game::Quit", [&] { engine.RequestQuit(); });
  std::istringstream eof("step\nstep");
  std::ostringstream out1;
  EXPECT_EQ(RunAutomationLoop(driver, eof, out1), 0);
  EXPECT_EQ(Replies(out1.str()).size(), 2u);

  std::istringstream in("call Game::Quit\nstep\n");
  std::ostringstream out2;
  RunAutomationLoop(driver, in, out2);
  EXPECT_EQ(Replies(out2.str()).size(), 1u);
}

// The same scenario piped into an executable, as CI and a person at a terminal would run it.
class HostProcessTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's files, and
  // clearing the directory first drops whatever an earlier process with the same id left.
  HostProcessTest() : dir(std::filesystem::temp_directory_path() / ("automation-host-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~HostProcessTest() override {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(dir, ec);
  }

  // Every call within one test uses the same data directory, so saved prefs carry over from one
  // host process to the next.
  std::vector<json> Run(const std::string& script, const std::string& flags, int* status = nullptr) {
    const auto scriptPath = dir / "scenario.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the shell opens it.
    std::ofstream(scriptPath) << script;
    const std::string command = std::string(AUTOMATION_HOST_PATH) + " --data " + (dir / "data").string() + " " + flags +
                                " < " + scriptPath.string() + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
      ADD_FAILURE() << "cannot run " << command;
      return {};
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    // This is the raw wait status, not the exit code; zero still means a normal exit with code 0.
    const int rc = ::pclose(pipe);
    if (status) *status = rc;
    return Replies(text);
  }

  std::filesystem::path dir;
};

TEST_F(HostProcessTest, AScriptOfVerbsDrivesTheHeadlessGame) {
  const std::string script = R"(# tap the arrest button, the way a player would
tap Canvas/LevelUI/arrest
get Canvas/LevelUI/arrest TestButton.clicks
set Canvas/LevelUI/moneyValue TestLabel.text "150 coins"
get Canvas/LevelUI/moneyValue TestLabel.text
prefs set money int 150
prefs get money
tap Canvas/Popup/ok
mark
sdk ready
wait 0.5
events analytics
sdk state
call Scene::PickName
call Scene::PickName
no-such-verb
quit
step 100
)";
  int status = -1;
  const auto replies = Run(script, "--seed 7", &status);
  // Refused requests, such as the tap on a hidden button and the unknown verb, do not change the
  // exit status.
  EXPECT_EQ(status, 0);
  // The leading comment and the step after quit give no answer, so tap is 0, the two name picks
  // are 12 and 13, and quit is 15.
  ASSERT_EQ(replies.size(), 16u);
  EXPECT_EQ(replies[0]["result"]["via"], "ui");
  EXPECT_EQ(replies[1]["result"], 1);
  EXPECT_EQ(replies[3]["result"], "150 coins");
  EXPECT_EQ(replies[5]["result"], 150);
  EXPECT_EQ(replies[6]["ok"], false);
  EXPECT_NE(replies[6]["error"].get<std::string>().find("inactive"), std::string::npos);
  EXPECT_EQ(replies[7]["result"], 1);
  EXPECT_EQ(replies[11]["result"]["publisher"]["ready"], true);
  EXPECT_EQ(replies[14]["ok"], false);
  EXPECT_NE(replies[14]["error"].get<std::string>().find("unknown verb"), std::string::npos);
  EXPECT_EQ(replies[15]["ok"], true);

  // The same seed picks the same names in a new process; the saved key is still there.
  const auto again = Run("call Scene::PickName\ncall Scene::PickName\nprefs get money\n", "--seed 7");
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0]["result"], replies[12]["result"]);
  EXPECT_EQ(again[1]["result"], replies[13]["result"]);
  EXPECT_EQ(again[2]["result"], 150);
}

}  // namespace
