/*
 * Checks what the engine reports about its device: language, network, screen, local time,
 * vibration and quit requests. Most tests feed in the source of the answer, such as a locale, a
 * list of interfaces, a safe area or a hand-driven clock, and compare the result with a fixed
 * value. Two tests touch process-wide environment variables, which they save first and restore
 * afterwards so that later tests see the original settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/ManualClock.h"

namespace {

using engine::DeviceServices;
using engine::NetworkInterface;
using engine::SystemLanguage;

TEST(DeviceServices, LanguageComesFromTheLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* code;
  };
  // For Chinese the region or script picks the variant: CN, SG and Hans give simplified, TW, HK
  // and Hant give traditional, and a bare zh stays general. Both separators work, the encoding and
  // the @ suffix are ignored, and the code comes back in lower case, so PT_br gives pt.
  const Case cases[] = {
      {"en_US.UTF-8", SystemLanguage::English, "en"},
      {"C", SystemLanguage::English, "en"},
      {"POSIX", SystemLanguage::English, "en"},
      {"", SystemLanguage::English, "en"},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh"},
      {"zh_SG", SystemLanguage::ChineseSimplified, "zh"},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional, "zh"},
      {"zh-HK", SystemLanguage::ChineseTraditional, "zh"},
      {"zh_Hant_MY", SystemLanguage::ChineseTraditional, "zh"},
      {"zh-Hans", SystemLanguage::ChineseSimplified, "zh"},
      {"zh", SystemLanguage::Chinese, "zh"},
      {"de_DE@euro", SystemLanguage::Other, "de"},
      {"PT_br", SystemLanguage::Other, "pt"},
  };
  DeviceServices device;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    device.SetLocaleOverride(c.locale);
    EXPECT_EQ(device.Language(), c.language);
    EXPECT_EQ(device.LanguageCode(), c.code);
  }
}

TEST(DeviceServices, LocaleIsReadFromTheEnvironmentInItsOrder) {
  // The optional keeps a variable that was unset apart from one set to an empty string, so each
  // can be put back as it was.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
  for (auto& s : saved)
    if (const char* v = std::getenv(s.name)) s.value = v;

  // One device serves all the steps, so the locale must be looked up on each query, not kept from
  // construction or from the first call.
  DeviceServices device;
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(device.Language(), SystemLanguage::ChineseTraditional);
  // LC_MESSAGES wins over LANG, which still says Taiwan.
  setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  EXPECT_EQ(device.LanguageCode(), "de");
  // LC_ALL wins over both, although LC_MESSAGES still says German.
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(device.Language(), SystemLanguage::English);
  // With the other two gone, only the empty LC_ALL is left, and the answer falls back to C.
  unsetenv("LANG");
  unsetenv("LC_MESSAGES");
  setenv("LC_ALL", "", 1);  // empty does not count
  EXPECT_EQ(device.Locale(), "C");

  for (auto& s : saved) {
    if (s.value)
      setenv(s.name, s.value->c_str(), 1);
    else
      unsetenv(s.name);
  }
}

TEST(Reachability, OnlineWhenAnInterfaceIsUpNotLoopbackWithAnAddress) {
  struct Case {
    const char* name;
    std::vector<NetworkInterface> interfaces;
    bool reachable;
  };
  // After the name, the flags are: up, loopback, has an address.
  const NetworkInterface lo{"lo", true, true, true};
  const Case cases[] = {
      {"nothing", {}, false},
      {"loopback only", {lo}, false},
      {"wifi up with address", {lo, {"wlan0", true, false, true}}, true},
      {"cable down", {lo, {"eth0", false, false, true}}, false},
      {"up without address", {lo, {"eth0", true, false, false}}, false},
      {"one of two", {{"eth0", true, false, false}, {"rmnet0", true, false, true}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The interface list comes from a callback, so the test needs no real network. It captures the
    // case by reference, which outlives the object within this loop pass.
    engine::Reachability reachability([&] { return c.interfaces; });
    EXPECT_EQ(reachability.IsReachable(), c.reachable);
    // Forcing the opposite of the real answer shows that the override works in both directions;
    // clearing it must bring the real answer back.
    reachability.Force(!c.reachable);
    EXPECT_EQ(reachability.IsReachable(), !c.reachable);
    reachability.ClearForce();
    EXPECT_EQ(reachability.IsReachable(), c.reachable);
  }
}

TEST(Reachability, ReadsTheMachinesInterfaces) {
  auto interfaces = engine::Reachability::SystemInterfaces();
  for (const auto& i : interfaces) {
    EXPECT_FALSE(i.name.empty());
    if (i.name == "lo") {
      EXPECT_TRUE(i.loopback);
    }
  }
  // Names are merged: one entry per interface even when it has several addresses.
  for (size_t a = 0; a < interfaces.size(); ++a)
    for (size_t b = a + 1; b < interfaces.size(); ++b) EXPECT_NE(interfaces[a].name, interfaces[b].name);
  DeviceServices device;
  // Whether the machine is online is unknown here, so the test only asks that the device agrees
  // with the rule applied to the same machine's list.
  EXPECT_EQ(device.IsInternetReachable(), engine::Reachability::AnyUsable(interfaces));
}

TEST(ScreenMetrics, SafeAreaStaysInsideTheScreen) {
  struct Case {
    int width, height;
    engine::SafeArea in, out;
    bool notch;
  };
  // An area is x, y, width, height, and its edges are clamped to the screen. In the fourth case x
  // goes from 1200 to 1080 and the right edge from 1300 to 1080, leaving width 0. An oversized
  // area clamps to the full screen and so counts as no notch. A screen of no size is treated as 1
  // by 1.
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}, false},
      {1080, 2340, {0, 80, 1080, 2220}, {0, 80, 1080, 2220}, true},
      {1080, 1920, {-10, -10, 2000, 3000}, {0, 0, 1080, 1920}, false},
      {1080, 1920, {1200, 0, 100, 100}, {1080, 0, 0, 100}, true},
      {0, 0, {0, 0, 0, 0}, {0, 0, 1, 1}, false},
  };
  for (const Case& c : cases) {
    engine::ScreenMetrics screen(c.width, c.height, c.in);
    EXPECT_EQ(screen.Safe(), c.out) << c.width << "x" << c.height;
    EXPECT_EQ(screen.HasNotch(), c.notch);
  }
  DeviceServices device;
  // These are the defaults before a screen is set.
  EXPECT_EQ(device.Screen().Width(), 1080);
  EXPECT_EQ(device.Screen().Height(), 1920);
  // Without a safe area given, the whole screen is safe.
  device.SetScreen(engine::ScreenMetrics(720, 1280));
  EXPECT_EQ(device.Screen().Safe(), (engine::SafeArea{0, 0, 720, 1280}));
}

// Local time is the process's time zone; the test pins it to UTC and puts it back.
class DeviceClock : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again; changing the variable alone may not affect conversions to
    // local time.
    tzset();
  }
  void TearDown() override {
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> savedTz_;
};

TEST_F(DeviceClock, ATestClockSetsTheDateAndTheWallClockComesBack) {
  using namespace std::chrono;
  // 2024-02-28 23:59:30.250 UTC
  auto start = sys_days{year{2024} / February / 28} + hours(23) + minutes(59) + seconds(30) + milliseconds(250);
  // The test keeps its own share of the clock so that it can move time after the device has taken
  // it.
  auto clock = std::make_shared<engine::ManualClock>(time_point_cast<system_clock::duration>(start));
  DeviceServices device(clock);
  EXPECT_EQ(device.LocalNow().ToString(), "2024-02-28 23:59:30");
  EXPECT_EQ(device.LocalNow().millisecond, 250);

  // 23:59:30.250 plus 30 seconds is 00:00:00.250 on the next day.
  clock->Advance(duration<double>(30.0));
  EXPECT_EQ(device.LocalNow().DateString(), "2024-02-29");  // a leap day
  clock->Advance(hours(24));
  // The 250 milliseconds are still there, but the text stops at whole seconds.
  EXPECT_EQ(device.LocalNow().ToString(), "2024-03-01 00:00:00");
  EXPECT_LT(device.LocalNow(), engine::LocalDateTime::FromTimePoint(clock->Now() + seconds(1)));

  // A null clock means the system clock again. The two readings are taken at slightly different
  // moments, hence the tolerance below.
  device.SetClock(nullptr);
  auto gap = device.Now() - system_clock::now();
  EXPECT_LT(std::chrono::abs(gap), seconds(5));

  // Before 1970 the millisecond stays in range.
  auto early = engine::LocalDateTime::FromTimePoint(system_clock::time_point{} - milliseconds(1));
  // One millisecond before the epoch must round down to the previous second, leaving 999. Rounding
  // toward zero would give 1970 and a millisecond of -1.
  EXPECT_EQ(early.ToString(), "1969-12-31 23:59:59");
  EXPECT_EQ(early.millisecond, 999);
}

TEST(DeviceServices, VibrationIsLoggedAndQuitIsRequestedOnce) {
  engine::LogCapture log;
  DeviceServices device;
  device.Vibrate();
  device.Vibrate();
  EXPECT_EQ(device.VibrationCount(), 2);
  EXPECT_EQ(log.Count("vibrate"), 2u);
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
  // Each vibration is logged, but the second Quit adds no line because the request already stands.
  EXPECT_EQ(log.Count("quit requested"), 1u);
}

}  // namespace
