/*
 * These tests drive a running game through text requests, as an outside script would: a line is
 * split into words, its verb is run against the scene, and a JSON reply comes back with either a
 * result or an error. Most of them share a fixture that builds a small scene, points the
 * preferences at a temporary folder and wires the engine's driver to the scene. State carries over
 * from one request to the next within a test, so frame numbers, click counts and marks depend on
 * the order of the lines. Where possible a reply is checked against the scene itself, so a verb
 * that only claims success is caught. The SDK tests add local ad and publisher services on top of
 * the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "AutomationTestScene.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandLine.h"
#include "engine/automation/VerbError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/JsonMatch.h"
#include "engine/automation/adapters/AudioAutomation.h"
#include "engine/automation/adapters/SdkAutomation.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkServices.h"
#include "checkpoint/SourcePaths.h"

using namespace engine;
using nlohmann::json;
using testscene::TestButton;

namespace {

// --- Request lines ----------------------------------------------------------------------------

TEST(CommandLineTest, SplitsWordsQuotesAndEscapes) {
  // One request line and the words it must split into, with quotes and escapes already resolved.
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"wait 2.5", {"wait", "2.5"}},
      {"  tap   Canvas/LevelUI/arrest  ", {"tap", "Canvas/LevelUI/arrest"}},
      {"set a Text.text \"hello world\"", {"set", "a", "Text.text", "hello world"}},
      {R"(x "say \"hi\"\\ \n")", {"x", "say \"hi\"\\ \n"}},
      {R"(set a F.v {"a":1})", {"set", "a", "F.v", R"({"a":1})"}},  // quotes inside a word are plain
      {"x \"\"", {"x", ""}},
      {"step\t3\r", {"step", "3"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    const CommandLine parsed = CommandLine::Parse(c.line);
    for (const CommandWord& w : parsed.words()) got.push_back(w.text);
    EXPECT_EQ(got, c.words) << c.line;
  }
  // In turn: no closing quote, text right after a closing quote, an unknown escape, and a line
  // that ends on its escape character.
  for (const char* bad : {"get \"unterminated", "x \"a\"b", R"(x "\q")", "x \"ends with \\"})
    EXPECT_THROW(CommandLine::Parse(bad), ArgumentError) << bad;

  EXPECT_TRUE(CommandLine::IsBlankOrComment("   # a comment"));
  EXPECT_TRUE(CommandLine::IsBlankOrComment(" \t"));
  // A '#' begins a comment only as the first thing on the line that is not blank.
  EXPECT_FALSE(CommandLine::IsBlankOrComment("step # not a comment"));
  // Whatever Quote writes, Parse must read back as one word. The empty text is the telling case:
  // without its quotes the word would vanish.
  for (const char* text : {"plain", "two words", "", "\"q\" and \\ and \n", "\"lead"}) {
    const auto words = CommandLine::Parse("v " + CommandLine::Quote(text)).words();
    // Fatal on a mismatch, because words[1] is read next.
    ASSERT_EQ(words.size(), 2u) << text;
    EXPECT_EQ(words[1].text, text);
  }
}

// --- The driver over a small scene -------------------------------------------------------------

class DriverTest : public ::testing::Test {
 protected:
  DriverTest()
      : dir(std::filesystem::temp_directory_path() /
            ("automation-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run may have left, before the preferences are pointed here. The
    // process id and test name in the path keep parallel runs and other tests apart.
    std::filesystem::remove_all(dir);
    Prefs::SetDirectory(dir);
    testscene::Build();
    testscene::Wire(driver);
  }
  ~DriverTest() override {
    // The preferences let go of the folder before it is deleted. The overload with an error code
    // is used below so that a failed delete cannot throw out of the destructor.
    Prefs::SetDirectory(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Sends a request that must succeed and returns its result, or null if the reply has none. The
  // check is not fatal, so after a refusal the caller goes on and its own comparison fails too.
  json Result(const std::string& line) {
    const json reply = driver.Execute(line);
    EXPECT_TRUE(AutomationDriver::IsOk(reply)) << line << " -> " << reply.dump();
    return reply.value("result", json());
  }
  // The counterpart for requests that must be refused. Calling it and dropping the text is a test
  // in itself; on an unexpected success the text is normally empty, so a search in it fails as
  // well.
  std::string Error(const std::string& line) {
    const json reply = driver.Execute(line);
    EXPECT_FALSE(AutomationDriver::IsOk(reply)) << line << " -> " << reply.dump();
    return reply.value("error", std::string());
  }
  // The path must name a node with a TestButton, as neither lookup is checked.
  TestButton& ButtonAt(const char* path) { return *GameObject::Find(path)->GetComponent<TestButton>(); }

  std::filesystem::path dir;
  // Declared before the driver, which is obtained from it.
  Engine engine;
  AutomationDriver& driver = AutomationDriver::Of(engine);
};

TEST_F(DriverTest, ReadsAndWritesRegisteredFields) {
  const std::string label = "Canvas/LevelUI/moneyValue";
  EXPECT_EQ(Result("get " + label + " TestLabel.text"), "100");
  EXPECT_EQ(Result("set " + label + " TestLabel.text \"150 coins\""), "150 coins");
  // A number typed for a text field is the text of the number.
  EXPECT_EQ(Result("set " + label + " TestLabel.text 150"), "150");
  // A colour without an alpha part comes back as opaque: 1.0 in the last place.
  EXPECT_EQ(Result("set " + label + " TestLabel.color #FF0000"), json::parse("[1.0,0.0,0.0,1.0]"));
  // A field that refers to a node is written and answered as the node's path.
  EXPECT_EQ(Result("set " + label + " TestLabel.target World/Car"), "World/Car");
  EXPECT_EQ(Result("set World/Car Transform.localPosition [4, 5, 6]"), json::parse("[4.0,5.0,6.0]"));
  // Reads the node directly, to show that the set reached the scene and not just the reply.
  EXPECT_EQ(GameObject::Find("World/Car")->transform()->localPosition(), Vector3(4, 5, 6));

  // Without a field name the reply holds the component's fields together; without a component, as
  // further down, it lists the component names.
  const json all = Result("get " + label + " TestLabel");
  EXPECT_EQ(all["text"], "150");
  EXPECT_EQ(all["enabled"], true);
  EXPECT_EQ(Result("get " + label)["components"], json::parse(R"(["Transform","TestLabel"])"));

  // Hidden screens can be read and switched on.
  EXPECT_EQ(Result("get Canvas/Popup/ok TestButton.clicks"), 0);
  EXPECT_EQ(Result("get Canvas/Popup GameObject.active"), false);
  EXPECT_EQ(Result("set Canvas/Popup GameObject.active true"), true);
  EXPECT_TRUE(GameObject::Find("Canvas/Popup/ok")->activeInHierarchy());
  EXPECT_EQ(Result("set " + label + " TestLabel.enabled false"), false);
}

TEST_F(DriverTest, BadRequestsAnswerWithWhatExistsAndTheGameGoesOn) {
  // A request and the pieces of text its error must contain, so that the wording around them may
  // change.
  struct Case {
    std::string line;
    std::vector<std::string> fragments;
  };
  // The rows near the end test limits. 50000 nested brackets are stopped by the depth limit of
  // 512, while 1 + 500 = 501 pass it and are refused by the field as not true or false. The text
  // of 100000 letters must be cut short in the message.
  const std::vector<Case> cases = {
      {"get Canvas/LevelUI/nothing TestLabel.text", {"LevelUI has no child \"nothing\"", "arrest, relese"}},
      {"get Nowhere/x Transform.position", {"no scene root \"Nowhere\"", "Canvas, World"}},
      {"get nobody", {"no node named \"nobody\""}},
      {"get Canvas/LevelUI/moneyValue Text.text", {"has no Text component", "TestLabel"}},
      {"get Canvas/LevelUI/moneyValue TestLabel.txt", {"no field \"txt\"", "text, target, color"}},
      {"set World/Car Transform.localPosition [1,2]", {"cannot set Transform.localPosition"}},
      {"set World/Car Transform.localPosition \"far\"", {"cannot set"}},
      {"set Canvas/LevelUI/moneyValue TestLabel.target Nowhere/x", {"names no node"}},
      {"set Canvas/LevelUI/moneyValue TestLabel.text", {"missing VALUE", "usage: set PATH"}},
      {"set Canvas/Popup GameObject.active 1", {"true or false"}},
      {"step many", {"FRAMES must be a whole number"}},
      {"frobnicate now", {"unknown verb \"frobnicate\""}},
      {"get \"unterminated", {"unterminated quote"}},
      // Printing a value this deep in the message would overflow the stack.
      {"set World/Car Transform.localPosition " + std::string(50000, '[') + std::string(50000, ']'),
       {"nests deeper than 512 levels"}},
      {"set Canvas/Popup GameObject.active [" + std::string(500, '[') + std::string(500, ']') + "]", {"true or false"}},
      {"set World/Car Transform.localPosition \"" + std::string(100000, 'x') + "\"", {"cannot set", "xxx..."}},
  };
  for (const Case& c : cases) {
    // The line is cut when printed below, since some requests are 100000 characters long.
    const std::string error = Error(c.line);
    for (const std::string& f : c.fragments) EXPECT_NE(error.find(f), std::string::npos) << c.line.substr(0, 80) << " -> " << error;
    EXPECT_LT(error.size(), 2000u) << "the message repeats the request whole";
  }
  EXPECT_EQ(Result("get Canvas/LevelUI/moneyValue TestLabel.text"), "100");  // failed sets changed nothing
  // Still frame 1: none of the refused requests, "step many" among them, ran a frame.
  EXPECT_EQ(Result("step 1")["frame"], 1);
}

TEST_F(DriverTest, FindsByNamePathAndTypeActiveOrAll) {
  // Without "all" a search leaves out nodes that are not active in the hierarchy, and the popup
  // that holds this button is off.
  EXPECT_TRUE(Result("find name ok").empty());
  const json ok = Result("find name ok all");
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0]["path"], "Canvas/Popup/ok");
  // The node's own flag is on; it is hidden only through its parent, which is why both flags are
  // reported.
  EXPECT_EQ(ok[0]["active"], true);
  EXPECT_EQ(ok[0]["activeInHierarchy"], false);
  // A leading slash is accepted, and the reply gives the path without it.
  EXPECT_EQ(Result("find path /Canvas/LevelUI/arrest")[0]["path"], "Canvas/LevelUI/arrest");
  EXPECT_EQ(Result("find type TestButton").size(), 2u);
  // The third button is the one in the hidden popup.
  EXPECT_EQ(Result("find type TestButton all").size(), 3u);
  EXPECT_NE(Error("find type Nope").find("no component type named \"Nope\""), std::string::npos);
  EXPECT_NE(Error("find colour red").find("use name, path or type"), std::string::npos);
}

TEST_F(DriverTest, DumpsTheHierarchyWithFlagsComponentsAndFields) {
  const json scene = Result("dump");
  // Fatal, as the roots are read by position next.
  ASSERT_EQ(scene["roots"].size(), 2u);
  const json& canvas = scene["roots"][0];
  EXPECT_EQ(canvas["name"], "Canvas");
  EXPECT_EQ(canvas["children"][0]["children"][0]["components"], json::parse(R"(["Transform","TestButton"])"));
  EXPECT_EQ(canvas["children"][1]["name"], "Popup");
  EXPECT_EQ(canvas["children"][1]["active"], false);
  // With "active" the hidden popup is left out, so one child remains.
  EXPECT_EQ(Result("dump Canvas active")["children"].size(), 1u);
  EXPECT_FLOAT_EQ(Result("dump Canvas/LevelUI/slider fields")["components"]["Slider"]["value"].get<float>(), 0.5f);
}

TEST_F(DriverTest, StepAndWaitRunGameTimeAtTheFixedStep) {
  EXPECT_EQ(Result("step 10")["frame"], 10);
  // 2.5 s at 60 frames a second is 150 frames.
  EXPECT_EQ(Result("wait 2.5")["frames"], 150);
  // A paused game (time scale 0) still lets a scenario wait.
  engine.time().timeScale = 0;
  // The wait counts unscaled time, so 1 s is 60 frames even while game time stands still.
  EXPECT_EQ(Result("wait 1")["frames"], 60);
  engine.time().timeScale = 1;

  Result("invoke Canvas DelayedOpener.OpenLater 1");
  // The number is the limit in seconds. The popup opens after 1 s, about 60 frames, and the
  // tolerance allows for the frame on which the timer falls due.
  const json opened = Result("waitfor Canvas/Popup/ok 5");
  EXPECT_NEAR(opened["frames"].get<int>(), 60, 2);
  EXPECT_EQ(Result("waitfor Canvas/Popup/ok")["frames"], 0);  // already there: no frame runs
  const int64_t before = engine.time().frameCount;
  EXPECT_NE(Error("waitfor Canvas/Popup/never 0.5").find("did not appear within"), std::string::npos);
  // The full limit was run before giving up: 0.5 s is 30 frames.
  EXPECT_EQ(engine.time().frameCount - before, 30);

  // Negative, not a number, or too large. The frame count checked next is still 30, so each was
  // refused before a frame ran.
  for (const char* bad : {"wait -1", "wait abc", "wait nan", "wait 100000", "step -3", "step 2000000"}) Error(bad);
  EXPECT_EQ(engine.time().frameCount - before, 30);
}

TEST_F(DriverTest, TapsReachWhatAFingerWouldReach) {
  const json tap = Result("tap Canvas/LevelUI/arrest");
  EXPECT_EQ(tap["via"], "ui");
  // The middle of the button's rectangle, which spans x 100 to 300 and y 100 to 200.
  EXPECT_EQ(tap["pixel"], json::parse("[200.0,150.0]"));
  EXPECT_EQ(tap["hit"], "Canvas/LevelUI/arrest");
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/arrest").clicks, 1);
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/relese").clicks, 0);

  // The error names the parent that is off, since the button's own flag is on and would mislead.
  EXPECT_NE(Error("tap Canvas/Popup/ok").find("its parent Canvas/Popup is switched off"), std::string::npos);
  EXPECT_NE(Error("tap World/Car").find("has nothing to tap (tried: ui)"), std::string::npos);
  // Moves the button beyond the right edge of the screen.
  Result("set Canvas/LevelUI/relese TestButton.min [2000, 100]");
  EXPECT_NE(Error("tap Canvas/LevelUI/relese").find("off screen"), std::string::npos);

  // A panel drawn over the button takes the touch; the button is not tapped.
  GameObject* cover = GameObject::Create("Cover");
  // Large enough to lie over the arrest button, and it takes the touch ahead of it.
  cover->AddComponent<TestButton>()->size = {1080, 1920};
  EXPECT_NE(Error("tap Canvas/LevelUI/arrest").find("would reach Cover first"), std::string::npos);
  // Still the one click from the first tap: the driver finds out what a touch would hit before it
  // sends one.
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/arrest").clicks, 1);
  EXPECT_EQ(cover->GetComponent<TestButton>()->clicks, 0);

  // A second driver on the same engine, but not wired to the scene, so it has no means of finding
  // a node on the screen.
  AutomationDriver bare(engine);
  EXPECT_NE(bare.Tap("Canvas/LevelUI/arrest")["error"].get<std::string>().find("no interface or collider locator"),
            std::string::npos);
}

TEST_F(DriverTest, TapsAndDragsReachAPointOfAWidget) {
  // The arrest button is drawn from (100, 100) to (300, 200).
  const json corner = Result("tap Canvas/LevelUI/arrest@0,0");
  EXPECT_EQ(corner["pixel"], json::parse("[100.0,100.0]"));
  // A point inside a widget is worked out from its rectangle, where a plain tap answers "ui".
  EXPECT_EQ(corner["via"], "rect");
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/arrest").clicks, 1);
  const json drag = Result("drag Canvas/LevelUI/arrest@0.1,0.5 Canvas/LevelUI/relese@1,1 2");
  // 100 + 0.1 * 200 = 120 and 100 + 0.5 * 100 = 150.
  EXPECT_EQ(drag["from"], json::parse("[120.0,150.0]"));
  // The fractions 1,1 give the far corner of the other button.
  EXPECT_EQ(drag["to"], json::parse("[600.0,200.0]"));
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/arrest").lastDown, Vector2(120, 150));

  EXPECT_NE(Error("tap Canvas/LevelUI/arrest@1.5,0").find("two fractions 0 to 1"), std::string::npos);
  // The car has no rectangle on the screen to take a fraction of.
  EXPECT_NE(Error("drag World/Car@0.5,0.5 10,10").find("is not drawn in a rectangle"), std::string::npos);
  // An '@' that begins a name is part of the name (text nodes are named by their text key).
  EXPECT_NE(Error("tap Canvas/LevelUI/@1,2").find("has no child \"@1,2\""), std::string::npos);
  AutomationDriver bare(engine);
  EXPECT_NE(bare.Tap("Canvas/LevelUI/arrest@0,0")["error"].get<std::string>().find("no interface adapter"), std::string::npos);
}

TEST_F(DriverTest, PointerDragAndBackKeyArriveFrameByFrame) {
  // Press, move and release take one frame each, hence frame 3 at the release.
  Result("press 150 120");
  Result("move 250 130");
  const json up = Result("release 260 140");
  EXPECT_EQ(up["frame"], 3);
  TestButton& arrest = ButtonAt("Canvas/LevelUI/arrest");
  // Pressed and released over the same button, so it counts as a click though the pointer moved in
  // between.
  EXPECT_EQ(arrest.clicks, 1);
  EXPECT_EQ(arrest.lastDown, Vector2(150, 120));
  EXPECT_EQ(arrest.lastUp, Vector2(260, 140));
  // Only the "move" counts, not the changed position at the release.
  EXPECT_EQ(arrest.moves, 1);

  const json drag = Result("drag Canvas/LevelUI/arrest Canvas/LevelUI/relese 5");
  // The 3 frames so far, one for the press, 5 for the moves and one for the release make 10.
  EXPECT_EQ(drag["frame"], 3 + 1 + 5 + 1);
  EXPECT_EQ(arrest.lastDown, Vector2(200, 150));
  // The button that was pressed also gets the release, even when the pointer has left it.
  EXPECT_EQ(arrest.lastUp, Vector2(500, 150));
  EXPECT_EQ(arrest.moves, 1 + 5);
  EXPECT_EQ(arrest.clicks, 1);  // released over the other button
  // Plain pixel positions work in place of nodes, and one step is the fewest allowed: 0 is refused
  // next.
  EXPECT_EQ(Result("drag 10,10 20,20 1")["to"], json::parse("[20.0,20.0]"));
  Error("drag 10,10 20,20 0");
  // A hidden node cannot be the start of a drag.
  Error("drag Canvas/Popup/ok 20,20");

  Result("back");
  EXPECT_EQ(arrest.backPresses, 1);
  // The back key has no position, so both visible buttons hear it.
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/relese").backPresses, 1);
}

TEST_F(DriverTest, SliderGoesThroughItsSetter) {
  EXPECT_FLOAT_EQ(Result("slider Canvas/LevelUI/slider 0.8").get<float>(), 0.8f);
  // 3 lies above the slider's range and is kept as 1.
  EXPECT_EQ(Result("slider Canvas/LevelUI/slider 3"), 1.0);  // the reply is what the slider kept
  // One change for each of the two requests, so the values went through the setter and were not
  // written straight into the field.
  EXPECT_EQ(GameObject::Find("Canvas/LevelUI/slider")->GetComponent<testscene::Slider>()->changes, 2);
  EXPECT_NE(Error("slider Canvas/LevelUI/arrest 0.5").find("has no Slider component"), std::string::npos);

  std::string seen;
  // The replacement takes over the verb completely. It refers to a local variable, so no slider
  // request may follow once this test has returned.
  driver.SetSliderSetter([&](GameObject& node, float value) { seen = node.name() + "=" + std::to_string(value); });
  Result("slider Canvas/LevelUI/slider 0.25");
  // std::to_string prints a float with six decimals.
  EXPECT_EQ(seen, "slider=0.250000");
}

TEST_F(DriverTest, PrefsAreReadWrittenAndSavedAtOnce) {
  // A missing key is answered with null and is not an error.
  EXPECT_TRUE(Result("prefs get money").is_null());
  EXPECT_EQ(Result("prefs set money int 150"), 150);
  EXPECT_EQ(Result("prefs get money"), 150);
  EXPECT_EQ(Result("prefs get money int"), 150);
  // The stored type is part of the value: asking for another type is refused, not converted.
  EXPECT_NE(Error("prefs get money string").find("holds an int, not a string"), std::string::npos);
  EXPECT_EQ(Result("prefs set ratio float 0.5"), 0.5);
  EXPECT_EQ(Result("prefs get ratio"), 0.5);
  // A string takes the rest of the line, so it needs no quotes around its blanks.
  EXPECT_EQ(Result("prefs set name string Officer Bob"), "Officer Bob");
  EXPECT_EQ(Result("prefs set code string 7"), "7");
  EXPECT_EQ(Result("prefs get code"), "7");  // a text of digits stays text
  // A fraction for an int, a number beyond 32 bits, an unknown type, text for a float, an unknown
  // action and a missing key.
  for (const char* bad : {"prefs set money int 1.5", "prefs set money int 99999999999", "prefs set money long 1",
                          "prefs set money float x", "prefs wipe", "prefs get"})
    Error(bad);
  // None of the refused requests touched the stored value.
  EXPECT_EQ(Result("prefs get money"), 150);

  {
    PreferenceStore onDisk(dir);  // what a restarted game would read
    EXPECT_EQ(onDisk.GetInt("money"), 150);
    EXPECT_EQ(onDisk.GetString("name"), "Officer Bob");
  }
  EXPECT_EQ(Result("prefs delete money"), true);
  EXPECT_TRUE(Result("prefs get money").is_null());
  // The reply says whether there was a key to delete.
  EXPECT_EQ(Result("prefs delete money"), false);
  EXPECT_FALSE(PreferenceStore(dir).HasKey("money"));
}

TEST_F(DriverTest, EventsAreListedSinceAMark) {
  EXPECT_NE(Error("events").find("no event log is attached"), std::string::npos);
  std::vector<std::string> log;
  // A source is a pair of functions: one tells how many entries there are, the other returns those
  // from an index on. Both read the local log by reference, so the test can extend it afterwards.
  const EventSource source{[&] { return static_cast<std::uint64_t>(log.size()); },
                           [&](std::uint64_t from) {
                             return json(std::vector<std::string>(log.begin() + static_cast<long>(from), log.end()));
                           }};
  driver.AddEventSource("fake", source);
  log = {"a", "b"};
  EXPECT_EQ(Result("events")["fake"].size(), 2u);  // no mark yet: everything
  // Marks are numbered from 1. This one remembers that the log held 2 entries.
  EXPECT_EQ(Result("mark"), 1);
  log.push_back("c");
  driver.AddEventSource("late", source);  // attached after the mark: from its start
  const json since = Result("events");
  EXPECT_EQ(since["mark"], 1);
  // Reading starts at the remembered count of 2, which leaves only "c".
  EXPECT_EQ(since["fake"], json::parse(R"(["c"])"));
  EXPECT_EQ(since["late"].size(), 3u);
  // Mark 0 stands for the beginning of the log.
  EXPECT_EQ(Result("events since 0 fake")["fake"].size(), 3u);
  EXPECT_FALSE(Result("events fake").contains("late"));
  EXPECT_NE(Error("events since 5").find("no mark 5"), std::string::npos);
  EXPECT_NE(Error("events nope").find("logs: fake, late"), std::string::npos);

  // A long session keeps only the latest marks; numbers go on, and an old one says so.
  for (int i = 0; i < 1100; ++i) driver.Mark();
  // Mark 1, then 1100 more up to 1101, then this one.
  EXPECT_EQ(Result("mark"), 1102);
  log.push_back("d");
  EXPECT_EQ(Result("events fake")["fake"], json::parse(R"(["d"])"));
  // Nothing was logged between marks 1101 and 1102, so both give the same answer.
  EXPECT_EQ(Result("events since 1101 fake")["fake"], json::parse(R"(["d"])"));
  EXPECT_NE(Error("events since 2").find("mark 2 is too old"), std::string::npos);
  // Mark 0 goes on working after old marks are dropped: a, b, c and d.
  EXPECT_EQ(Result("events since 0 fake")["fake"].size(), 4u);
}

TEST_F(DriverTest, PathsReachNodesAtAnyDepthBelowAName) {
  // A double slash skips any number of levels, a single one exactly one.
  EXPECT_EQ(Result("get Canvas//moneyValue TestLabel.text"), "100");
  EXPECT_EQ(Result("get Canvas//LevelUI//moneyValue TestLabel.text"), "100");
  EXPECT_EQ(Result("find path Canvas//ok all")[0]["path"], "Canvas/Popup/ok");
  EXPECT_TRUE(Result("find path Canvas//ok").empty());  // its popup is hidden
  // The parts of a path are node names; a component type matches nothing here.
  EXPECT_EQ(Result("find path Canvas//TestButton all").size(), 0u);
  // A node reached along two branches counts once.
  EXPECT_EQ(Result("find path Canvas//LevelUI//arrest all").size(), 1u);
  // The two messages differ on purpose: "anywhere below" after a double slash, "directly below"
  // after a single one.
  EXPECT_NE(Error("get Canvas//nothing").find("nothing named \"nothing\" anywhere below Canvas"), std::string::npos);
  EXPECT_NE(Error("get Canvas//LevelUI/ok").find("nothing named \"ok\" directly below Canvas//LevelUI"), std::string::npos);
  EXPECT_NE(Error("get Nowhere//ok").find("no scene root \"Nowhere\""), std::string::npos);
}

TEST(JsonMatchTest, PatternsMatchPartsOfTheResultInOrder) {
  // A pattern, a result, and whether the pattern accepts it. Members of an object that the pattern
  // does not mention are ignored.
  struct Case {
    const char* expected;
    const char* actual;
    bool matches;
  };
  // Lists follow their own rules: each pattern entry needs a result entry of its own, later than
  // the one before it, and entries in between are skipped. An empty pattern list accepts only an
  // empty list, so "some entry" is written [{}].
  const Case cases[] = {
      {R"("DAY 1")", R"("DAY 1")", true},
      {R"("DAY 1")", R"("DAY 2")", false},
      {"1", "1.00001", true},  // fields are floats
      {"1", "1.01", false},
      {"100", R"("100")", false},  // a text is not a number
      {R"({"active": true})", R"({"active": true, "path": "a"})", true},
      {R"({"active": true})", R"({"active": false, "path": "a"})", false},
      {R"({"missing": 1})", R"({"path": "a"})", false},
      {R"([{"type": "b"}])", R"([{"type": "a"}, {"type": "b", "n": 1}])", true},
      {R"([{"type": "b"}, {"type": "a"}])", R"([{"type": "a"}, {"type": "b"}])", false},  // in order
      {R"([{"type": "a"}, {"type": "a"}])", R"([{"type": "a"}])", false},  // each entry once
      {"[0.22, 0.7, 0.29, 1]", "[0.2199999988, 0.6999999881, 0.2899999916, 1.0]", true},
      {"[1, 1, 1, 1]", "[0.2199999988, 0.6999999881, 0.2899999916, 1.0]", false},
      {"[]", "[1, 2]", false},  // nothing at all
      {"[]", "[]", true},
      {"[{}]", "[1, 2]", false},
      {"[{}]", "[{\"a\": 1}]", true},  // anything at all
      {"[]", "{}", false},
      {"null", "null", true},
      {"null", "0", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JsonMatch::Matches(json::parse(c.expected), json::parse(c.actual)), c.matches) << c.expected << " vs " << c.actual;
  // The message names where the result differs.
  EXPECT_EQ(JsonMatch::Mismatch(json::parse(R"({"a": {"b": [1, 2]}})"), json::parse(R"({"a": {"b": [1, 3]}})")).value_or(""),
            "no entry at .a.b matches 2 after the one matching 1 (3 at .a.b[1], not 2); the list is [1,3]");
}

TEST_F(DriverTest, ExpectChecksARequestsResult) {
  // When the check holds, the reply is that of the inner request, result included.
  const json money = driver.Execute("expect get Canvas/LevelUI/moneyValue TestLabel.text => \"100\"");
  EXPECT_EQ(money, json::parse(R"({"ok": true, "result": "100"})"));
  // Called directly, the value counts as the text 100; on a request line a bare 100 is a number
  // and needs quotes to be text.
  EXPECT_EQ(driver.Expect("get Canvas/LevelUI/moneyValue TestLabel.text", "100")["ok"], true);
  // An empty fragment goes with the rows that succeed, which have no error to search.
  struct Case {
    std::string line;
    bool ok;
    std::string fragment;  // of the error
  };
  const std::vector<Case> cases = {
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text => 100", false, "gave \"100\", not 100"},  // a number
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text => \"150\"", false,
       "get Canvas/LevelUI/moneyValue TestLabel.text gave \"100\", not \"150\""},
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text !=> \"150\"", true, ""},
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text !=> \"100\"", false, "matches \"100\" but should not"},
      // JSON with blanks after the arrow is read whole; a quoted arrow belongs to the request.
      {"expect find name ok all => [{\"path\": \"Canvas/Popup/ok\", \"activeInHierarchy\": false}]", true, ""},
      {"expect set Canvas/LevelUI/moneyValue TestLabel.text \"=> a\" => \"=> a\"", true, ""},
      {"expect find name ok all => [{\"path\": \"Canvas/LevelUI/arrest\"}]", false, "no entry at the top matches"},
      {"expect get Canvas/LevelUI/nothing TestLabel.text => 1", false, "failed: get: no node at"},
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text", false, "no => (or !=>)"},
      {"expect => 1", false, "missing REQUEST"},
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text =>", false, "missing VALUE after =>"},
      {"expect expect step => 1 => 1", false, "cannot hold another expect"},
      {"expect get Canvas/LevelUI/moneyValue TestLabel.text => " + std::string(5000, '[') + std::string(5000, ']'), false,
       "nests deeper than"},
      // What is not JSON is the text as written.
      {"expect set Canvas/LevelUI/moneyValue TestLabel.text \"two words\" => two words", true, ""},
  };
  for (const Case& c : cases) {
    const json reply = driver.Execute(c.line);
    // Both texts are cut, because one row is about 10000 characters long.
    EXPECT_EQ(AutomationDriver::IsOk(reply), c.ok) << c.line.substr(0, 100) << " -> " << reply.dump().substr(0, 300);
    if (!c.fragment.empty()) {
      EXPECT_NE(reply.value("error", "").find(c.fragment), std::string::npos) << c.line.substr(0, 100) << " -> " << reply.dump();
    }
  }
  // The request inside runs as it would alone: a step runs its frame.
  EXPECT_EQ(Result("expect step 2 => {\"frame\": 2}")["frame"], 2);
  EXPECT_NE(Result("help expect")["usage"].get<std::string>().find("expect [within SECONDS] REQUEST => VALUE"), std::string::npos);
}

TEST_F(DriverTest, ExpectWithinWaitsFramesUntilTheCheckHolds) {
  // The popup opens half a second from now.
  GameObject::Find("Canvas")->AddComponent<testscene::DelayedOpener>()->OpenLater(0.5f);
  // 2 is the longest wait in seconds, not a fixed one.
  const json opened = driver.Execute("expect within 2 get Canvas/Popup => {\"active\": true}");
  EXPECT_TRUE(AutomationDriver::IsOk(opened)) << opened.dump();
  // The tolerance is a little over one frame of 1/60 s.
  EXPECT_NEAR(engine.time().time, 0.5, 0.02);  // it stopped at the frame the popup opened
  const long long frame = engine.time().frameCount;
  Result("expect within 2 get Canvas/Popup => {\"active\": true}");  // holds already: no frame runs
  EXPECT_EQ(engine.time().frameCount, frame);

  // The popup is open by now and stays so, which means this check cannot come true and uses up its
  // whole limit.
  const std::string late = Error("expect within 0.25 get Canvas/Popup => {\"active\": false}");
  EXPECT_NE(late.find("true at .active, not false (still so after 0.25 s)"), std::string::npos) << late;
  // 0.25 s at 60 frames a second.
  EXPECT_EQ(engine.time().frameCount, frame + 15);
  // Negative, not a number, and longer than is allowed.
  for (const char* bad : {"expect within -1 step => 1", "expect within soon step => 1", "expect within 99999 step => 1"})
    EXPECT_NE(Error(bad).find("within takes SECONDS"), std::string::npos) << bad;
}

TEST_F(DriverTest, TheAudioLogListsTheClipsStarted) {
  AudioAutomation::AttachServices(driver, engine);
  // The log can be attached before the audio system exists, and it then reads as empty.
  EXPECT_EQ(Result("events audio")["audio"], json::array());  // no audio system yet: nothing heard
  AudioSystem& audio = engine.Service<AudioSystem>();
  const int voice = audio.CreateVoice();
  audio.PlayOneShot(voice, AudioClip::Make("Audio/Right", 0.5f), 0.5f, VoiceSettings{});
  // Taken after the first clip, so only the second one falls behind the mark.
  EXPECT_EQ(Result("mark"), 1);
  VoiceSettings loud;
  loud.loop = true;
  audio.Play(voice, AudioClip::Make("Audio/Drive", 2), loud, 0);
  const json since = Result("events audio")["audio"];
  ASSERT_EQ(since.size(), 1u);
  EXPECT_EQ(since[0]["clip"], "Audio/Drive");
  EXPECT_EQ(since[0]["loop"], true);
  EXPECT_EQ(since[0]["oneShot"], false);
  // From the beginning both clips are listed, in the order they were started.
  const json all = Result("events since 0 audio")["audio"];
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(JsonMatch::Matches(json::parse(R"({"clip": "Audio/Right", "oneShot": true, "volume": 0.5})"), all[0])) << all.dump();
}

TEST_F(DriverTest, CommandsAndComponentMethodsAreCalledByName) {
  int level = 0;
  // A command without a parameter takes no arguments, which the driver enforces; one with
  // VerbArgs, as below, checks its own.
  driver.RegisterCommand("GameManger::NextLevel", [&] { ++level; });
  driver.RegisterCommand("Map::AddMoney", [](const VerbArgs& a) { return a.Integer(0, "AMOUNT") * 2; });
  // The return type is spelled out because a body that only throws gives the compiler none to
  // deduce but void. A VerbError carries a message meant for the caller.
  driver.RegisterCommand("Map::Broken", []() -> json { throw VerbError("no map is open"); });
  // Other exceptions must not escape the driver either; they come back as an error with "failed:"
  // before their text.
  driver.RegisterCommand("Map::Crash", [] { throw std::runtime_error("boom"); });
  // A dot and a double colon name the same command, so the count reaches 2.
  Result("call GameManger.NextLevel");
  Result("call GameManger::NextLevel");
  EXPECT_EQ(level, 2);
  // What a command does not take is refused, and the command is not carried out.
  EXPECT_NE(Error("call GameManger::NextLevel extra").find("GameManger::NextLevel takes no arguments, got \"extra\""),
            std::string::npos);
  EXPECT_EQ(driver.Call("GameManger::NextLevel", {"1"})["ok"], false);
  // Both refused calls were turned down before the command ran.
  EXPECT_EQ(level, 2);
  EXPECT_EQ(driver.Call("Map::AddMoney", {"25"})["result"], 50);
  EXPECT_NE(Error("call Map::AddMoney").find("missing AMOUNT"), std::string::npos);
  EXPECT_NE(Error("call Map::Broken").find("no map is open"), std::string::npos);
  EXPECT_NE(Error("call Map::Crash").find("failed: boom"), std::string::npos);
  // An unknown command is answered with the names that are registered.
  EXPECT_NE(Error("call GameManger::Replay").find("GameManger::NextLevel"), std::string::npos);

  Result("invoke Canvas/LevelUI/arrest TestButton.AddClicks 3");
  Result("invoke Canvas/LevelUI/arrest TestButton.Click");
  // 3 from AddClicks and 1 from Click.
  EXPECT_EQ(ButtonAt("Canvas/LevelUI/arrest").clicks, 4);
  EXPECT_NE(Error("invoke Canvas/LevelUI/arrest TestButton.Press").find("methods: Click, AddClicks"), std::string::npos);
}

TEST_F(DriverTest, ASeedRepeatsTheRandomPicks) {
  testscene::RegisterCommands(driver);
  // Six picks in a row, so that two runs agreeing by chance is unlikely.
  auto picks = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back(Result("call Scene::PickName").get<std::string>());
    return names;
  };
  EXPECT_EQ(Result("seed 42"), 42);
  const auto first = picks();
  // The frames run here may draw random numbers of their own; seeding again makes that irrelevant.
  Result("step 5");
  Result("seed 42");
  EXPECT_EQ(picks(), first);
  EXPECT_EQ(Result("info")["seed"], 42);
  Error("seed -1");
}

TEST_F(DriverTest, RepliesCarryTheProblemsTheEngineLogged) {
  driver.RegisterCommand("Game::Warn", [] { Log::Warning("the save file is old"); });
  // Switches the log off around the one expected warning. The reply must hold it all the same, and
  // the log is switched on again before any check that could end the test early.
  Log::SetEnabled(false);
  const json reply = driver.Execute("call Game::Warn");
  Log::SetEnabled(true);
  EXPECT_TRUE(AutomationDriver::IsOk(reply));
  ASSERT_TRUE(reply.contains("log"));
  EXPECT_EQ(reply["log"][0], "warning: the save file is old");
  // Each reply carries only the problems of its own request, so the warning is not repeated.
  EXPECT_FALSE(driver.Execute("step").contains("log"));
}

TEST_F(DriverTest, VerbsCanBeAddedAndEveryVerbIsDocumented) {
  // Rest returns the line as written from that argument on, so the two blanks between a and b
  // survive.
  driver.RegisterVerb("echo", "echo TEXT", "answers its argument", [](const VerbArgs& a) { return a.Rest(0, "TEXT"); });
  EXPECT_EQ(Result("echo a  b"), "a  b");
  EXPECT_EQ(Result("help echo")["usage"], "echo TEXT");
  // The usage text given at registration is added to the error for a missing argument.
  EXPECT_NE(Error("echo").find("(usage: echo TEXT)"), std::string::npos);

  std::ifstream file(std::string(CHECKPOINT_SOURCE_DIR) + "/docs/AUTOMATION.md");
  ASSERT_TRUE(file) << "docs/AUTOMATION.md is missing";
  std::stringstream doc;
  doc << file.rdbuf();
  // A fresh driver, so that the added "echo" is not expected in the document.
  AutomationDriver plain(engine);
  const json help = plain.Help();
  for (const json& verb : help["result"]["verbs"]) {
    const std::string name = verb["verb"];
    // The closing backtick is left out of the search, so a heading may go on with the verb's
    // arguments.
    EXPECT_NE(doc.str().find("### `" + name), std::string::npos) << "docs/AUTOMATION.md has no section for " << name;
  }
}

// --- The SDK adapter ---------------------------------------------------------------------------

class SdkDriverTest : public DriverTest {
 protected:
  SdkDriverTest() {
    SdkConfig config;
    // The base fixture has already built the engine and scene. The configuration is put in place
    // before the services are first requested below, so that they start with it.
    config.publisher.readyAfterSeconds = std::nullopt;  // ready only when the scenario says so
    config.ads.rewardedVideo.loadSeconds = 0.1;
    SdkServices::UseConfig(config);
    (void)engine.Service<SdkServices>();
    // Connects the driver to the services, which adds the sdk verb's actions and the event logs
    // read below.
    SdkAutomation::AttachServices(driver, engine);
  }
  // The configuration is shared beyond this engine, so it is cleared for the tests that follow.
  ~SdkDriverTest() override { SdkServices::UseConfig(std::nullopt); }
  LocalPublisherSdk& publisher() { return engine.Service<SdkServices>().publisher(); }
  LocalAdMediation& ads() { return engine.Service<SdkServices>().ads(); }

  // Reduces a list of events to their names, in order, for comparison.
  static std::vector<std::string> Names(const json& list) {
    std::vector<std::string> names;
    for (const json& e : list) names.push_back(e["name"]);
    return names;
  }
};

TEST_F(SdkDriverTest, ReadyAnalyticsAndAdOutcomes) {
  publisher().Initialize();
  Result("step 30");
  // 30 frames have passed and the publisher is still not ready, since the configuration gives it
  // no time of its own.
  EXPECT_EQ(Result("sdk state")["publisher"]["ready"], false);
  Result("sdk ready");
  EXPECT_EQ(Result("step")["frame"], 31);
  EXPECT_EQ(Result("sdk state")["publisher"]["ready"], true);

  // The number is turned back into text to build the next request from it.
  const json mark = Result("mark");
  publisher().TrackEvent("LevelOperation", "3", "1", "CheakId");
  const json events = Result("events since " + mark.dump());
  ASSERT_EQ(events["analytics"].size(), 1u);
  EXPECT_EQ(events["analytics"][0]["name"], "LevelOperation");
  EXPECT_EQ(events["analytics"][0]["custom3"], "CheakId");
  // The same call appears in the analytics log with its values and in the sdk log as a call.
  EXPECT_EQ(Names(events["sdk"]), std::vector<std::string>{"TrackEvent"});
  EXPECT_TRUE(events["ads"].empty());  // one shared log

  EXPECT_NE(Error("sdk complete").find("no ad is on screen"), std::string::npos);
  Result("wait 0.5");
  // Half a second is well over the 0.1 s the video needs to load. Fatal, because without a loaded
  // video the rest has nothing to show.
  ASSERT_TRUE(ads().IsRewardedVideoAvailable());
  Result("mark");
  ads().ShowRewardedVideo("Skip_Level");
  // Lets a frame pass before asking what is on the screen.
  Result("step");
  EXPECT_EQ(Result("sdk state")["ads"]["onScreen"]["placement"], "Skip_Level");
  Result("sdk complete");
  // Gives the outcome frames in which to be reported before the log is read.
  Result("step 2");
  const auto names = Names(Result("events sdk")["sdk"]);
  // Searched for and not compared as a whole list, since showing an ad may log other events too.
  EXPECT_NE(std::find(names.begin(), names.end(), "rewardedVideo.rewarded"), names.end());
  // Completing the video has also taken it off the screen, so there is nothing left to close.
  EXPECT_NE(Error("sdk close").find("no ad is on screen"), std::string::npos);
  Error("sdk dance");
  Error("sdk close 3");
}

TEST(SdkDriverWithoutServicesTest, SaysTheStandInsAreNotRunning) {
  Engine engine;
  AutomationDriver driver(engine);
  // Two different failures are told apart: nothing attached to the driver, and, after attaching,
  // services that the engine is not running.
  EXPECT_NE(driver.Sdk("ready")["error"].get<std::string>().find("no SDK stand-ins are attached"), std::string::npos);
  SdkAutomation::AttachServices(driver, engine);
  EXPECT_NE(driver.Sdk("ready")["error"].get<std::string>().find("not running"), std::string::npos);
  // Reading the events still succeeds without the services and gives an empty list.
  EXPECT_TRUE(driver.Events()["result"]["analytics"].empty());
}

}  // namespace
