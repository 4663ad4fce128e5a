/*
 * Turns a JSON document into an SdkConfig, or refuses it whole with one logged error. LoadFile
 * reads and parses the text, then gives it to Parse, which starts from a default configuration and
 * lets the section readers overwrite only the keys that are present. Each reader checks the
 * allowed keys first, then the type of a value before converting it. A bad value throws BadConfig
 * with its dotted path, which unwinds from any depth to Parse.
 */
#include "engine/sdk/SdkConfig.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Thrown inside the parser only; Parse turns it into one logged error.
struct BadConfig {
  // Dotted path of the offending key, such as "ads.banner.fill"; empty when the root itself is at
  // fault.
  std::string path;
  std::string message;
};

// Runs before an object's values are read, so a misspelt key is reported instead of quietly
// leaving a default in place. It also proves that `j` is an object, which the lookups after it
// count on.
void CheckKeys(const nlohmann::json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
  if (!j.is_object()) throw BadConfig{path, "must be an object"};
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (!known) throw BadConfig{path.empty() ? key : path + "." + key, "unknown key"};
  }
}

std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// A missing key leaves `out` as it was, which is how the defaults survive. Zero is accepted; a
// negative number or a string is refused.
void ReadSeconds(const nlohmann::json& j, const std::string& path, std::string_view key, double& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number() || it->get<double>() < 0) throw BadConfig{Join(path, key), "must be a number of seconds, 0 or more"};
  out = it->get<double>();
}

// `shows` is false for banners, which take a picture instead of show times and outcomes. The reads
// below serve both forms: a key that does not belong to the unit has already been refused, so its
// lookup simply finds nothing.
void ReadUnit(const nlohmann::json& j, const std::string& path, AdUnitConfig& unit, bool shows) {
  if (shows)
    CheckKeys(j, path, {"fill", "loadSeconds", "loadError", "retrySeconds", "showSeconds", "outcomes", "defaultOutcome"});
  else
    CheckKeys(j, path, {"fill", "loadSeconds", "loadError", "picture"});
  std::string error;
  if (auto it = j.find("fill"); it != j.end()) {
    auto fill = FillSchedule::FromJson(*it, error);
    if (!fill) throw BadConfig{Join(path, "fill"), error};
    unit.fill = *fill;
  }
  ReadSeconds(j, path, "loadSeconds", unit.loadSeconds);
  ReadSeconds(j, path, "retrySeconds", unit.retrySeconds);
  ReadSeconds(j, path, "showSeconds", unit.showSeconds);
  if (auto it = j.find("picture"); it != j.end()) {
    if (!it->is_string()) throw BadConfig{Join(path, "picture"), "must be a string"};
    unit.picture = it->get<std::string>();
  }
  // Code and message are independent: {"code": 7} changes the code and keeps the default message
  // "No fill".
  if (auto it = j.find("loadError"); it != j.end()) {
    const std::string p = Join(path, "loadError");
    CheckKeys(*it, p, {"code", "message"});
    if (auto c = it->find("code"); c != it->end()) {
      if (!c->is_number_integer()) throw BadConfig{p + ".code", "must be an integer"};
      unit.loadErrorCode = c->get<int>();
    }
    if (auto m = it->find("message"); m != it->end()) {
      if (!m->is_string()) throw BadConfig{p + ".message", "must be a string"};
      unit.loadErrorMessage = m->get<std::string>();
    }
  }
  if (auto it = j.find("outcomes"); it != j.end()) {
    if (!it->is_array()) throw BadConfig{Join(path, "outcomes"), "must be an array of outcomes"};
    // Outcomes are pushed in array order. The index goes into the error path, so a bad second
    // entry of the interstitial is reported at "ads.interstitial.outcomes[1]".
    for (size_t i = 0; i < it->size(); ++i) {
      auto outcome = ShowOutcome::FromJson((*it)[i], error);
      if (!outcome) throw BadConfig{Join(path, "outcomes") + "[" + std::to_string(i) + "]", error};
      unit.shows.Push(*outcome);
    }
  }
  if (auto it = j.find("defaultOutcome"); it != j.end()) {
    auto outcome = ShowOutcome::FromJson(*it, error);
    if (!outcome) throw BadConfig{Join(path, "defaultOutcome"), error};
    unit.shows.SetFallback(*outcome);
  }
}

void ReadPublisher(const nlohmann::json& j, SdkConfig::Publisher& pub) {
  const std::string path = "publisher";
  CheckKeys(j, path, {"readyAfterSeconds", "remote", "analyticsFile", "privacyPage"});
  if (auto it = j.find("readyAfterSeconds"); it != j.end()) {
    // An empty optional means never, which differs from 0. Any string other than "never" falls
    // through to ReadSeconds and is refused there.
    if (it->is_null() || *it == "never") {
      pub.readyAfterSeconds.reset();
    } else {
      // ReadSeconds fills a plain double, so the value passes through a local. The key is known to
      // exist here, so the initial 0 is either overwritten or abandoned by a throw.
      double seconds = 0;
      ReadSeconds(j, path, "readyAfterSeconds", seconds);
      pub.readyAfterSeconds = seconds;
    }
  }
  if (auto it = j.find("remote"); it != j.end()) {
    if (!it->is_object()) throw BadConfig{"publisher.remote", "must be an object of integers and strings"};
    for (const auto& [key, value] : it->items()) {
      // The JSON type decides which map receives the key: 3 is stored as an integer and "3" as a
      // string, while 3.5, true and null are refused.
      if (value.is_number_integer())
        pub.remoteInts[key] = value.get<int>();
      else if (value.is_string())
        pub.remoteStrings[key] = value.get<std::string>();
      else
        throw BadConfig{"publisher.remote." + key, "must be an integer or a string"};
    }
  }
  if (auto it = j.find("analyticsFile"); it != j.end()) {
    if (!it->is_string()) throw BadConfig{"publisher.analyticsFile", "must be a path"};
    pub.analyticsFile = it->get<std::string>();
  }
  if (auto it = j.find("privacyPage"); it != j.end()) {
    CheckKeys(*it, "publisher.privacyPage", {"title", "text"});
    // Pairs each key with the field it fills, so title and text share one type check; a missing
    // one keeps its built-in wording.
    for (auto [key, out] : {std::pair{"title", &pub.privacyTitle}, std::pair{"text", &pub.privacyText}}) {
      if (auto v = it->find(key); v != it->end()) {
        if (!v->is_string()) throw BadConfig{std::string("publisher.privacyPage.") + key, "must be a string"};
        *out = v->get<std::string>();
      }
    }
  }
}

void ReadAds(const nlohmann::json& j, SdkConfig::Ads& ads) {
  CheckKeys(j, "ads", {"autoClose", "banner", "interstitial", "rewardedVideo"});
  if (auto it = j.find("autoClose"); it != j.end()) {
    if (!it->is_boolean()) throw BadConfig{"ads.autoClose", "must be true or false"};
    ads.autoClose = it->get<bool>();
  }
  if (auto it = j.find("banner"); it != j.end()) ReadUnit(*it, "ads.banner", ads.banner, false);
  if (auto it = j.find("interstitial"); it != j.end()) ReadUnit(*it, "ads.interstitial", ads.interstitial, true);
  if (auto it = j.find("rewardedVideo"); it != j.end()) ReadUnit(*it, "ads.rewardedVideo", ads.rewardedVideo, true);
}

}  // namespace

// The default of 3 seconds in AdUnitConfig is shared by all three units, so the longer rewarded
// video is set here. Parse starts from this constructor, so a file without that key gets 5 as
// well.
SdkConfig::SdkConfig() { ads.rewardedVideo.showSeconds = 5; }

std::optional<SdkConfig> SdkConfig::Parse(const nlohmann::json& j, std::string_view source) {
  SdkConfig config;
  // Only BadConfig is caught. A reader that converted a value without checking its type first
  // could let a JSON library exception escape to the caller. On failure the half-filled `config`
  // is dropped.
  try {
    CheckKeys(j, "", {"publisher", "ads"});
    if (auto it = j.find("publisher"); it != j.end()) ReadPublisher(*it, config.publisher);
    if (auto it = j.find("ads"); it != j.end()) ReadAds(*it, config.ads);
  } catch (const BadConfig& bad) {
    Log::Error(source, ": ", bad.path.empty() ? "" : bad.path + ": ", bad.message);
    return std::nullopt;
  }
  return config;
}

// Unreadable files and malformed JSON are logged here, bad content by Parse, so the caller can
// fall back without explaining the cause again.
std::optional<SdkConfig> SdkConfig::LoadFile(const std::filesystem::path& path) {
  std::string error;
  const std::optional<std::string> text = ReadRegularFile(path, &error);
  if (!text) {
    Log::Error(path.string(), ": cannot open the SDK configuration: the file ", error);
    return std::nullopt;
  }
  const std::optional<nlohmann::json> j = ParseJsonInput(*text, &error);
  if (!j) {
    Log::Error(path.string(), ": not valid JSON: ", error);
    return std::nullopt;
  }
  return Parse(*j, path.string());
}

std::filesystem::path SdkConfig::DefaultPath() {
  return std::filesystem::path(Resources::Root()) / "config" / "sdk.json";
}

}  // namespace engine
