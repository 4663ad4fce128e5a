#pragma once
// Behaviour of the local publisher and ad-mediation stand-ins, read from a JSON file (the game's
// default is config/sdk.json under the asset root; the executable takes another one by flag) or built by tests.
// Every key is optional; an unknown key or a wrong type refuses the whole file with a message
// naming the file and the key.
//
//   {
//     "publisher": {
//       "readyAfterSeconds": 1.0,          // seconds from Initialize to ready; "never" or null: never
//       "remote": {"GameOpt": 0, "Name": "text"},
//       "analyticsFile": "",               // JSON-lines copy of the analytics; "" keeps them in memory
//       "privacyPage": {"title": "...", "text": "..."}
//     },
//     "ads": {
//       "autoClose": true,                 // headless: a shown ad closes itself when its time is up
//       "banner":        {"fill": "always", "loadSeconds": 0.5, "loadError": {"code": 509, "message": "No fill"},
//                         "picture": "Some/Sprite"},   // what a window draws as the stand-in banner
//       "interstitial":  {"fill": ..., "loadSeconds": ..., "loadError": ..., "showSeconds": 3,
//                         "outcomes": ["completed", "displayFailed"], "defaultOutcome": "completed"},
//       "rewardedVideo": {... as interstitial ..., "retrySeconds": 5}
//     }
//   }
// Fill forms are described in FillSchedule.h, outcomes in ShowOutcome.h.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/sdk/FillSchedule.h"
#include "engine/sdk/ShowScript.h"

namespace engine {

struct AdUnitConfig {
  FillSchedule fill;
  double loadSeconds = 0.5;
  int loadErrorCode = 509;
  std::string loadErrorMessage = "No fill";
  // Rewarded videos load by themselves; after a failed load the next try waits this long.
  double retrySeconds = 5;
  double showSeconds = 3;
  ShowScript shows;
  // Banners: the picture (a resource path) a window draws in the banner's place; without one, or
  // when it does not load, a plain labelled strip.
  std::string picture;
};

struct SdkConfig {
  struct Publisher {
    std::optional<double> readyAfterSeconds = 1.0;
    std::map<std::string, int, std::less<>> remoteInts;
    std::map<std::string, std::string, std::less<>> remoteStrings;
    std::string analyticsFile;
    std::string privacyTitle = "Privacy";
    std::string privacyText =
        "This game keeps its progress on this device only. No data leaves the device.";
  };
  struct Ads {
    bool autoClose = true;
    AdUnitConfig banner;
    AdUnitConfig interstitial;
    AdUnitConfig rewardedVideo;
  };

  Publisher publisher;
  Ads ads;

  SdkConfig();

  // Nullopt, with an error in the log naming `source` and the key, when the data is bad.
  static std::optional<SdkConfig> Parse(const nlohmann::json& j, std::string_view source);
  static std::optional<SdkConfig> LoadFile(const std::filesystem::path& path);
  // config/sdk.json under the asset root (Resources::Root()).
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
