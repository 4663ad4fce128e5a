#pragma once
// Service Locator for what the game asks of the device: its language, the screen and safe
// area, vibration, internet reachability, the date and time, and quitting.
//
// Example:
//   engine::DeviceServices device;
//   if (device.Language() == engine::SystemLanguage::ChineseTraditional) { /* ... */ }
//   device.Vibrate();                                   // logged; a desktop does not shake
//   engine::LocalDateTime today = device.LocalNow();    // the wall clock by default
//   if (!device.IsInternetReachable()) { /* the no-internet overlay counts */ }
//   device.Quit();                                      // the frame loop ends after this frame
//
// In tests:
//   auto clock = std::make_shared<engine::ManualClock>(start);
//   device.SetClock(clock);
//   clock->Advance(std::chrono::hours(24));             // tomorrow, at once
//   device.Network().Force(false);                      // offline
//
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Clock.h"
#include "engine/device/LocalDateTime.h"
#include "engine/device/Reachability.h"
#include "engine/device/ScreenMetrics.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

class DeviceServices {
 public:
  explicit DeviceServices(std::shared_ptr<const Clock> clock = nullptr, Reachability reachability = Reachability());

  // Language, from the locale of the process (LC_ALL, then LC_MESSAGES, then LANG).
  SystemLanguage Language() const { return LanguageOfLocale(Locale()); }
  // The ISO 639 code ("en", "zh"); "en" for the C locale.
  std::string LanguageCode() const { return LanguageCodeOfLocale(Locale()); }
  std::string Locale() const;
  // A test's or a flag's locale in place of the environment's; nullopt goes back to it.
  void SetLocaleOverride(std::optional<std::string> locale) { localeOverride_ = std::move(locale); }
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  static std::string LanguageCodeOfLocale(std::string_view locale);

  // Screen size and safe area; the frame loop sets them.
  const ScreenMetrics& Screen() const { return screen_; }
  void SetScreen(const ScreenMetrics& screen) { screen_ = screen; }

  // One short vibration. A desktop has no motor: the request is logged and counted.
  void Vibrate();
  int VibrationCount() const { return vibrations_; }

  // Date and time.
  const Clock& GetClock() const { return *clock_; }
  // Nullptr goes back to the wall clock.
  void SetClock(std::shared_ptr<const Clock> clock);
  Clock::TimePoint Now() const { return clock_->Now(); }
  LocalDateTime LocalNow() const { return LocalDateTime::FromTimePoint(clock_->Now()); }

  // Internet reachability.
  Reachability& Network() { return reachability_; }
  bool IsInternetReachable() const { return reachability_.IsReachable(); }

  // Quitting: the frame loop asks after every frame and ends the application.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  std::shared_ptr<const Clock> clock_;
  Reachability reachability_;
  ScreenMetrics screen_;
  std::optional<std::string> localeOverride_;
  int vibrations_ = 0;
  bool quitRequested_ = false;
};

}  // namespace engine
