#pragma once
// The command line of the `checkpoint` executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  int frames = 0;  // 0: run until the game quits (or the window closes)
  std::string dataDir;
  std::optional<std::uint64_t> seed;
  std::string sdkConfig;
  bool logOff = false;
  int width = 540, height = 960;
  bool sizeGiven = false;
  bool fullscreen = false;
  bool vsync = true;
  std::string screenshot;
  int screenshotFrame = 0;  // 0: the last frame of --frames, else the first frame
  // Empty: the game's own first scene.
  std::string scene;
  static constexpr const char* kDefaultScene = "Game/Scenes/GameScene";
  bool automation = false;
  bool help = false;
  // Another content folder in place of the shipped assets/.
  std::string assets;
  // Check the content instead of playing: one line per fault, exit 1 when there is any.
  bool lint = false;

  // Nothing, with `error` saying what is wrong, for a bad command line.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
  // The frame after which --screenshot is taken.
  int ScreenshotFrame() const;
};

}  // namespace app
