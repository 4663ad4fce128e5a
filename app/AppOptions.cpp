/*
 * Turns the command line into an AppOptions value, or into one error text. Parse walks the
 * arguments once, filling a default-made object through the two number helpers, and checks
 * combinations of options only after the last argument. The first problem ends the parse and the
 * half-filled object is dropped, so a caller gets a complete set of options or none.
 * ScreenshotFrame then settles which frame is meant from two of the parsed numbers.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <sstream>

namespace app {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" leaves p short of end and fails. Empty text, leading spaces, a plus sign and values too
// big for T fail too. A minus sign is accepted only when T is signed, so callers with an int check
// the range themselves.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Splits at the first x: "540x960" gives "540" and "960". "540x" fails on the empty second half,
// and "540x960x2" fails because "960x2" is not all number. w may already be written when h fails.
bool ParseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

std::string AppOptions::Usage() {
  return "usage: checkpoint [options]\n"
         "  --headless             run with no window, no GPU and no sound card (fixed 1/60 s steps)\n"
         "  --frames N             stop after N frames (default: run until the game quits)\n"
         "  --data-dir DIR         keep the saved game in DIR\n"
         "  --seed N               random seed, for repeatable runs\n"
         "  --sdk-config FILE      configuration of the SDK stand-ins (ads, remote values)\n"
         "  --log-off              no log output\n"
         "  --size WxH             window size in pixels (default 540x960), or the screen when headless\n"
         "  --fullscreen           full screen\n"
         "  --no-vsync             do not wait for the display\n"
         "  --screenshot PATH      write a PNG of the frame to PATH\n"
         "  --screenshot-frame N   after frame N (default: the last of --frames, else the first)\n"
         "  --scene PATH           first scene (default: the game's start-up scene)\n"
         "  --automation           read automation requests on stdin, reply on stdout\n"
         "  --assets DIR           play the content in DIR instead of the shipped assets\n"
         "  --lint                 check the content (every template and what it names), print one line per\n"
         "                         fault and exit 1 when there is any\n"
         "  --help                 this text\n"
         "\n"
         "In the window the left mouse button is the finger. Escape is the phone's back key: releasing it\n"
         "quits the game at any moment. The game is saved as you play, in prefs.json in\n"
         "$XDG_DATA_HOME/checkpoint (~/.local/share/checkpoint when XDG_DATA_HOME is not set), or in\n"
         "the folder given by --data-dir.\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
  // The return type is spelled out so that the result of fail can be returned directly from Parse;
  // a null error just drops the text.
  auto fail = [&](const std::string& what) -> std::optional<AppOptions> {
    if (error) *error = what;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it again as an option. False when the
    // option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--log-off") {
      o.logOff = true;
    } else if (a == "--automation") {
      o.automation = true;
    } else if (a == "--lint") {
      o.lint = true;
    } else if (a == "--assets") {
      if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a content folder");
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later on the line still makes the whole parse
      // fail.
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a number of frames (0 or more)");
    } else if (a == "--seed") {
      // Parsed into a plain integer first; o.seed stays empty unless the option was given, which
      // keeps --seed 0 distinct from no seed.
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--sdk-config") {
      if (!value(o.sdkConfig) || o.sdkConfig.empty()) return fail("--sdk-config needs a file");
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WIDTHxHEIGHT, for example 540x960");
      o.sizeGiven = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
    } else if (a == "--screenshot-frame") {
      if (!value(v) || !ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 1)
        return fail("--screenshot-frame needs a frame number (1 or more)");
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene path");
    } else {
      return fail("unknown option " + a);
    }
  }
  // Checked after the loop so the order of the options does not matter. With --frames 10, frame 11
  // is refused; with frames at 0 the run has no set end, so there is nothing to compare.
  if (o.frames > 0 && o.screenshotFrame > o.frames) return fail("--screenshot-frame is after the last of --frames");
  if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs the window: it cannot be used with --headless");
  if (o.headless && o.fullscreen) return fail("--fullscreen needs the window: it cannot be used with --headless");
  return o;
}

// Counts from 1: a request for 7 gives 7, no request with --frames 120 gives 120, and neither
// gives 1.
int AppOptions::ScreenshotFrame() const {
  if (screenshotFrame > 0) return screenshotFrame;
  return frames > 0 ? frames : 1;
}

}  // namespace app
