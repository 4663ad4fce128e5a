/*
 * Pins down how the command line becomes an AppOptions value. Parse gives a result that tests as
 * false on refusal and writes the reason into the string passed to it, while ScreenshotFrame works
 * out its answer from the parsed flags.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

using app::AppOptions;

namespace {

TEST(AppOptionsTest, ReadsEveryFlag) {
  std::string error;
  const auto o = AppOptions::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/save", "--seed", "42", "--sdk-config",
                                    "ads.json", "--log-off", "--size", "720x1280", "--scene", "Game/Scenes/GameScene", "--automation"},
                                   &error);
  // Stops here on a refusal, since the checks below dereference the result.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->dataDir, "/tmp/save");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->sdkConfig, "ads.json");
  EXPECT_TRUE(o->logOff);
  EXPECT_EQ(o->width, 720);
  EXPECT_EQ(o->height, 1280);
  EXPECT_EQ(o->scene, "Game/Scenes/GameScene");
  EXPECT_TRUE(o->automation);

  // An empty command line is valid and yields the defaults.
  const auto d = AppOptions::Parse({}, &error);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->headless);
  EXPECT_EQ(d->width, 540);  // the design at half size, upright
  EXPECT_EQ(d->height, 960);
  EXPECT_FALSE(d->seed);
}

// An explicit frame wins, then the --frames count, and with neither it is frame 1.
TEST(AppOptionsTest, ScreenshotFrameDefaultsToTheLastFrame) {
  std::string error;
  EXPECT_EQ(AppOptions::Parse({"--frames", "30", "--screenshot", "a.png"}, &error)->ScreenshotFrame(), 30);
  EXPECT_EQ(AppOptions::Parse({"--screenshot", "a.png"}, &error)->ScreenshotFrame(), 1);
  EXPECT_EQ(AppOptions::Parse({"--frames", "30", "--screenshot", "a.png", "--screenshot-frame", "5"}, &error)->ScreenshotFrame(), 5);
}

// Each row pairs a bad command line with the flag its message must name. Numbers must be whole, so
// 12x fails, and a size needs both sides above zero. A screenshot frame starts at 1 and may not
// pass the frame count, so 11 of 10 is refused.
TEST(AppOptionsTest, RefusesBadCommandLinesWithAMessage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frames"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--seed", "abc"}, "--seed"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--size", "540x"}, "--size"},
      {{"--screenshot-frame", "0"}, "--screenshot-frame"},
      {{"--frames", "10", "--screenshot", "a.png", "--screenshot-frame", "11"}, "--screenshot-frame"},
      {{"--headless", "--screenshot", "a.png"}, "--headless"},
      {{"--headless", "--fullscreen"}, "--headless"},
      {{"--data-dir"}, "--data-dir"},
      {{"--wat"}, "--wat"},
  };
  // Only the flag's name is looked for, so messages can be reworded freely. Printing the first
  // argument needs every row to have one.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(c.args, &error)) << c.args.front();
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A new player learns from --help where the save lives and what the keys do.
TEST(AppOptionsTest, HelpSaysWhereTheSaveLivesAndWhatTheKeysDo) {
  // The pieces are matched literally, so the help must show $XDG_DATA_HOME and ~ unexpanded.
  const std::string usage = app::AppOptions::Usage();
  for (const char* part : {"prefs.json", "$XDG_DATA_HOME/checkpoint", "~/.local/share/checkpoint", "--data-dir", "Escape",
                           "back key", "quits"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
