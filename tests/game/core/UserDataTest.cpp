/*
 * Checks how UserData books level progress, owned skins, ranks and the date of the daily bonus.
 * Most tests set saved values directly, call one rule and read the saved values back. The bonus
 * test also replaces the device clock, so that "today" is a fixed day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Device.h"
#include "game/core/GameManger.h"
#include "game/core/UserData.h"
#include "game/progression/SkinGroup.h"

using namespace game;

namespace {

// Builds a time point from local calendar fields. std::tm counts years from 1900 and months from
// 0, so December 2026 becomes 126 and 11. With tm_isdst at -1, mktime works out daylight saving
// itself, which keeps the hour right in any time zone.
std::chrono::system_clock::time_point Local(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class UserDataTest : public GameFixture {
 protected:
  void SetNow(std::chrono::system_clock::time_point t) {
    clock_ = std::make_shared<engine::ManualClock>(t);
    engine::Device::Current().SetClock(clock_);
  }
  std::shared_ptr<engine::ManualClock> clock_;
};

TEST_F(UserDataTest, FinishLevelBooksProgress) {
  GameManger::SetMaxLevel();
  EXPECT_FALSE(UserData::LevelIsPass(1001));
  // The argument is the level to go on to, so winning 1001 is booked as 1002. LevelIsPass then
  // holds for 1002 as well, although it has only been reached.
  UserData::FinishLevel(1002);
  EXPECT_EQ(UserData::LevelId.GetInt(), 1002);
  EXPECT_EQ(UserData::PassMaxLevelId.GetInt(), 1002);
  EXPECT_TRUE(UserData::LevelIsPass(1001));
  EXPECT_TRUE(UserData::LevelIsPass(1002));
  UserData::PassMaxLevelId.SetValue(1011);
  // Finishing an earlier level moves LevelId back to 1006 but never lowers the highest level
  // reached.
  UserData::FinishLevel(1006);
  EXPECT_EQ(UserData::LevelId.GetInt(), 1006);
  EXPECT_EQ(UserData::PassMaxLevelId.GetInt(), 1011);
  // 1091 is one past the last level, so each such call counts as one more run through the whole
  // game.
  UserData::FinishLevel(1091);
  UserData::FinishLevel(1091);
  EXPECT_EQ(UserData::PassAllNum.GetInt(), 2);
}

TEST_F(UserDataTest, SkinsAndRanks) {
  UserData::AddPeopleSkin(5);
  EXPECT_EQ(UserData::PeopleHasSkin.GetString(), "1,5");
  // Adding an owned skin appends it again, so code that reads this list must cope with duplicates.
  UserData::AddPeopleSkin(5);
  EXPECT_EQ(UserData::PeopleHasSkin.GetString(), "1,5,5");
  EXPECT_TRUE(UserData::IsMAXOfficerStateLevel(8));
  EXPECT_FALSE(UserData::IsMAXOfficerStateLevel(7));
  // The stored value is the skin after the given one: 3 gives 4, while 8 wraps round to 2 and
  // leaves out 1.
  UserData::SetGameResultSkinId(8);
  EXPECT_EQ(UserData::GameResultSkin.GetInt(), 2);
  UserData::SetGameResultSkinId(3);
  EXPECT_EQ(UserData::GameResultSkin.GetInt(), 4);
}

TEST_F(UserDataTest, ResultSkinOfferSearchesUpwardsFirst) {
  UserData::PeopleHasSkin.SetValue("1,2,4,5");
  engine::GameObject::Create("skins")->AddComponent<SkinGroup>();
  UserData::GameResultSkin.SetValue(4);
  // The search starts at 4 and goes up past the owned 4 and 5 to 6, although 3 is also free.
  EXPECT_EQ(UserData::GetGameResultSkinId(), 6);
  UserData::PeopleHasSkin.SetValue("1,2,3,4,5,6,7,8");
  engine::Object::Destroy(SkinGroup::Inst.Get());
  engine::GameObject::Create("skins2")->AddComponent<SkinGroup>();
  UserData::GameResultSkin.SetValue(8);
  // With skins 1 to 8 all owned there is nothing to offer. The result 0 is also saved, and asking
  // again still gives 0.
  EXPECT_EQ(UserData::GetGameResultSkinId(), 0);
  EXPECT_EQ(UserData::GameResultSkin.GetInt(), 0);
  EXPECT_EQ(UserData::GetGameResultSkinId(), 0);
}

TEST_F(UserDataTest, DailyBonusDate) {
  SetNow(Local(2026, 12, 26, 10, 0, 0));
  EXPECT_TRUE(UserData::IsGetDaybonusDateToday());  // a new game stores now
  EXPECT_EQ(UserData::DaybonusDate.GetString(), "2026-12-26 10:00:00");
  struct Case {
    const char* stored;
    bool today;
  };
  // The clock stands at 10:00 on 26 December 2026, and the calendar day decides, not the hours
  // elapsed. One second before midnight is yesterday, one second after it is today.
  const Case cases[] = {
      {"2026-12-25 23:59:59", false},
      {"2026-12-26 00:00:01", true},
      {"12/26/2026 8:15:00 AM", true},    // the older locale form still reads
      {"12/25/2026 11:59:00 PM", false},
      {"garbage", false},                 // unreadable: the bonus is offered again
      {"2027-01-05 09:00:00", false},     // set in the future: never blocks the bonus
      {"2026-02-31 10:00:00", false},
  };
  for (const Case& c : cases) {
    UserData::DaybonusDate.SetValue(c.stored);
    EXPECT_EQ(UserData::IsGetDaybonusDateToday(), c.today) << c.stored;
  }
}

}  // namespace
