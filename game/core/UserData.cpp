/*
 * Reads and writes the player's save through one DataHelp handle per key and builds the game's
 * rules on top: progress, owned skins, the daily bonus and the skin offered on the result screen.
 * The bonus date goes through FormatDaybonusDate on its way into the save and through
 * ParseDaybonusDate on its way out, so the two must agree on the text form. OpenSignInUI relies on
 * that date to decide whether to offer the bonus.
 */
#include "game/core/UserData.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Statics.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/core/GameManger.h"
#include "game/core/OfficerStateTemplate.h"
#include "game/progression/SignInUI.h"
#include "game/progression/SkinGroup.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

DataHelp UserData::LevelId("LevelId", 1001);
DataHelp UserData::PassMaxLevelId("PassMaxLevelId", 0);
DataHelp UserData::PassAllNum("PassAllNum", 0);
DataHelp UserData::money("money", 0);
DataHelp UserData::unlockItem("unlockItem", 1);
DataHelp UserData::unlockItemProgress("unlockItemProgress", 0.0f);
DataHelp UserData::PeopleSkinId("PeopleSkinId", 1);
DataHelp UserData::PeopleHasSkin("PeopleHasSkin", "1");
DataHelp UserData::PeopleSex("PeopleSex", "Woman/womanRole");
DataHelp UserData::officerStateLevel("officerStateLevel", 1);
DataHelp UserData::HomeMoneyVideoLevel("HomeMoneyVideoLevel", 1);
DataHelp UserData::DaybonusDate("DaybonusDate", "");
DataHelp UserData::AccelerateSuccessLoadMapId("AccelerateSuccessLoadMapId", 0);
DataHelp UserData::GameResultSkin("GameResultSkin", 2);
DataHelp UserData::IsShowGameResultSkin("IsShowGameResultSkin", 0);
ENGINE_STATIC(UserData::LevelId);
ENGINE_STATIC(UserData::PassMaxLevelId);
ENGINE_STATIC(UserData::PassAllNum);
ENGINE_STATIC(UserData::money);
ENGINE_STATIC(UserData::unlockItem);
ENGINE_STATIC(UserData::unlockItemProgress);
ENGINE_STATIC(UserData::PeopleSkinId);
ENGINE_STATIC(UserData::PeopleHasSkin);
ENGINE_STATIC(UserData::PeopleSex);
ENGINE_STATIC(UserData::officerStateLevel);
ENGINE_STATIC(UserData::HomeMoneyVideoLevel);
ENGINE_STATIC(UserData::DaybonusDate);
ENGINE_STATIC(UserData::AccelerateSuccessLoadMapId);
ENGINE_STATIC(UserData::GameResultSkin);
ENGINE_STATIC(UserData::IsShowGameResultSkin);

namespace {
// The result screen offers skin ids 2 to 8; the search and the step to the next id both wrap round
// after this one.
constexpr int kLastSkinOffered = 8;
}  // namespace

// The highest passed level only rises, so replaying 1003 after passing 1010 leaves it at 1010.
// PassAllNum counts only finishes of levels beyond GameManger::MaxLevelId.
void UserData::FinishLevel(int level) {
  LevelId.SetValue(level);
  if (PassMaxLevelId.GetInt() < level) PassMaxLevelId.SetValue(level);
  if (level > GameManger::MaxLevelId) PassAllNum.AddValue(1);
}

// The owned skins are one comma-separated text: "1" becomes "1,4" after adding 4. An id already in
// the list is appended again.
void UserData::AddPeopleSkin(int id) { PeopleHasSkin.SetValue(PeopleHasSkin.GetString() + "," + std::to_string(id)); }

bool UserData::LevelIsPass(int level) { return PassMaxLevelId.GetInt() >= level; }

// Levels count from 1, so with five templates level 5 is already the maximum.
bool UserData::IsMAXOfficerStateLevel(int level) {
  return level >= static_cast<int>(OfficerStateTemplate::Lis().size());
}
bool UserData::IsMAXOfficerStateLevel() { return IsMAXOfficerStateLevel(officerStateLevel.GetInt()); }

std::string UserData::FormatDaybonusDate(std::chrono::system_clock::time_point t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&tt, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// sscanf does not count %n in its result, hence 6 and 7 below. %n gives the characters consumed,
// and comparing that with the text length rejects trailing text. A failed first scan may leave
// some values behind, but the second is accepted only when it has filled all seven.
std::optional<std::chrono::system_clock::time_point> UserData::ParseDaybonusDate(const std::string& text) {
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char ampm[3] = {0, 0, 0};
  bool ok = false;
  int used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
      used == static_cast<int>(text.size())) {
    ok = true;
  } else if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2[AaPpMm]%n", &mo, &d, &y, &h, &mi, &s, ampm, &used) == 7 &&
             used == static_cast<int>(text.size())) {
    // The locale form of earlier saves: month/day/year with a 12-hour clock.
    const bool pm = ampm[0] == 'P' || ampm[0] == 'p';
    if (h < 1 || h > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19.
    h = (h % 12) + (pm ? 12 : 0);
    ok = true;
  }
  if (!ok || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1970) return std::nullopt;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  // mktime moves impossible days on: 31 February 2026 becomes 3 March, so tm_mday no longer equals
  // d.
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != d) return std::nullopt;  // 31 February and the like
  return std::chrono::system_clock::from_time_t(t);
}

void UserData::SetGetDaybonusDate() { DaybonusDate.SetValue(FormatDaybonusDate(engine::Device::Current().Now())); }

bool UserData::IsGetDaybonusDateToday() {
  const std::string stored = DaybonusDate.GetString();
  // With no date stored yet, asking stamps the current time and counts the bonus as taken today.
  if (stored.empty()) {
    SetGetDaybonusDate();
    return true;
  }
  const auto now = engine::Device::Current().Now();
  const auto taken = ParseDaybonusDate(stored);
  // A date that cannot be read, or one still to come (the clock was set back), never keeps the
  // bonus away for good: it counts as not taken today.
  if (!taken) {
    engine::Log::Warning("DaybonusDate \"", stored, "\" cannot be read; the daily bonus is offered again");
    return false;
  }
  if (*taken > now) return false;
  // Today starts at local midnight: a bonus taken at 23:59:59 yesterday does not count, one taken
  // at 00:00:01 today does.
  const std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm midnight{};
  localtime_r(&tt, &midnight);
  midnight.tm_hour = 0;
  midnight.tm_min = 0;
  midnight.tm_sec = 0;
  midnight.tm_isdst = -1;
  return *taken > std::chrono::system_clock::from_time_t(std::mktime(&midnight));
}

void UserData::OpenSignInUI() {
  if (IsGetDaybonusDateToday()) return;
  if (!QuorvaneHelper::RewardedVideoIsReady()) return;
  if (!QuorvaneHelper::GameCanStart) return;
  SignInUI::Create();
}

// Returns the stored offer while it is not owned, else the next id not owned, searching upwards
// and then again from 2. With 7 stored and 7 and 8 owned, it goes on to 2 to 6. When nothing is
// left it stores 0, which later calls return at once.
int UserData::GetGameResultSkinId() {
  const int s = GameResultSkin.GetInt();
  if (s == 0) return 0;
  if (!SkinGroup::HasSkin(s)) return s;
  for (int id = s + 1; id <= kLastSkinOffered; ++id)
    if (!SkinGroup::HasSkin(id)) return id;
  for (int id = 2; id < s; ++id)
    if (!SkinGroup::HasSkin(id)) return id;
  GameResultSkin.SetValue(0);
  return 0;
}

// Moves the offer on to the id after the given one: 7 gives 8, and 8 wraps to 2.
void UserData::SetGameResultSkinId(int id) { GameResultSkin.SetValue(id + 1 > kLastSkinOffered ? 2 : id + 1); }

}  // namespace game
