/*
 * Answers what the game asks about language by cutting a locale string into parts and matching
 * language first, then script, then region. The clock is never null, since both the constructor
 * and SetClock put a SystemClock in place of a null one. Vibrate and Quit act on nothing outside:
 * they log and change a member that callers read back.
 */
#include "engine/device/DeviceServices.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/SystemClock.h"

namespace engine {

namespace {

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "Hant", "TW"}; "-" separates as well as "_".
struct LocaleParts {
  std::string language;
  std::string script;
  std::string region;
};

// The last piece is pushed after the loop, so parts[0] exists even for an empty locale. Language
// comes out in lower case, script and region in upper case, so callers must compare against "HANT"
// or "TW".
LocaleParts Split(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  std::string current;
  for (char c : locale) {
    if (c == '_' || c == '-') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  LocaleParts out;
  out.language = parts[0];
  std::transform(out.language.begin(), out.language.end(), out.language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string part = parts[i];
    std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A part of four characters is taken as the script. Of the others the first becomes the region
    // and later ones are ignored: "en_US_POSIX" gives region "US".
    if (part.size() == 4)
      out.script = part;
    else if (out.region.empty())
      out.region = part;
  }
  return out;
}

bool IsCLocale(std::string_view language) { return language.empty() || language == "c" || language == "posix"; }

}  // namespace

DeviceServices::DeviceServices(std::shared_ptr<const Clock> clock, Reachability reachability)
    : clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()), reachability_(std::move(reachability)) {}

std::string DeviceServices::Locale() const {
  if (localeOverride_) return *localeOverride_;
  // An empty variable counts as unset, so LC_ALL="" still lets LC_MESSAGES or LANG decide.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::string DeviceServices::LanguageCodeOfLocale(std::string_view locale) {
  LocaleParts parts = Split(locale);
  return IsCLocale(parts.language) ? "en" : parts.language;
}

SystemLanguage DeviceServices::LanguageOfLocale(std::string_view locale) {
  LocaleParts parts = Split(locale);
  // A desktop without a chosen language runs in the C locale, whose messages are English.
  if (IsCLocale(parts.language) || parts.language == "en") return SystemLanguage::English;
  if (parts.language != "zh") return SystemLanguage::Other;
  // The script outranks the region: "zh_Hans_HK" is simplified, although "zh_HK" alone is
  // traditional.
  if (parts.script == "HANT") return SystemLanguage::ChineseTraditional;
  if (parts.script == "HANS") return SystemLanguage::ChineseSimplified;
  if (parts.region == "TW" || parts.region == "HK" || parts.region == "MO") return SystemLanguage::ChineseTraditional;
  if (parts.region == "CN" || parts.region == "SG") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

void DeviceServices::Vibrate() {
  ++vibrations_;
  Log::Info("device: vibrate");
}

void DeviceServices::SetClock(std::shared_ptr<const Clock> clock) {
  clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void DeviceServices::Quit() {
  // Repeated calls log once; the flag stays set.
  if (!quitRequested_) Log::Info("device: quit requested");
  quitRequested_ = true;
}

}  // namespace engine
