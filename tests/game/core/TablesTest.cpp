/*
 * Checks the game's built-in tables by sampling telling rows and testing the links between them.
 * Tem looks up one row by id and gives null for an unknown one, Lis returns rows as a list, and
 * Dic gives the whole table. These are plain tests without GameFixture, so the tables must be
 * readable with no engine running.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/HomeVideoTemplate.h"
#include "game/core/ItemUnlockTemplate.h"
#include "game/core/LevelTemplate.h"
#include "game/core/OfficerStateTemplate.h"
#include "game/core/RoleSkinTemplate.h"
#include "game/core/StageTemplate.h"

using namespace game;

namespace {

struct LevelRow {
  int id, map, stage, scene, icon;
  bool grows;
};

TEST(LevelTemplateTest, TellingRows) {
  // The samples take in the first and last level and the stage change from 1049 to 1050. Among
  // these rows, the ones with a map id above 1000 are the ones where grows is false.
  const LevelRow rows[] = {
      {1001, 1, 1001, 1, 0, true},      {1004, 4, 1001, 1, 1, true},      {1006, 1001, 1001, 1, 0, false},
      {1042, 1007, 1006, 3, 0, false},  {1048, 1008, 1007, 1, 0, false},  {1049, 41, 1007, 1, 0, true},
      {1050, 42, 1008, 2, 0, true},     {1051, 4, 1008, 2, 0, true},      {1065, 45, 1010, 1, 0, true},
      {1085, 43, 1013, 1, 0, true},     {1090, 26, 1013, 1, 0, true},     {1044, 37, 1007, 1, 9, true},
  };
  for (const LevelRow& r : rows) {
    const LevelTemplate* t = LevelTemplate::Tem(r.id);
    // The assertion stops the test before a null row is read, and the streamed id tells which row
    // failed.
    ASSERT_NE(t, nullptr) << r.id;
    EXPECT_EQ(t->map, r.map) << r.id;
    EXPECT_EQ(t->stageId, r.stage) << r.id;
    EXPECT_EQ(t->sceneId, r.scene) << r.id;
    EXPECT_EQ(t->NewItemIcon, r.icon) << r.id;
    EXPECT_EQ(t->NewitemPorgressGrow, r.grows) << r.id;
  }
}

TEST(LevelTemplateTest, KeysAndPrefixesMatchWholeParts) {
  EXPECT_EQ(LevelTemplate::Tem(1001), LevelTemplate::Tem("1001"));
  EXPECT_EQ(LevelTemplate::Tem(1091), nullptr);
  EXPECT_EQ(LevelTemplate::Tem(2001), nullptr);
  const auto all = LevelTemplate::Lis();
  ASSERT_EQ(all.size(), 90u);
  // The list must be in id order without gaps: index 0 is 1001 and index 89 is 1090.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->key, std::to_string(1001 + i));
  ASSERT_EQ(LevelTemplate::Lis(1001).size(), 1u);
  // "100" begins the text of keys such as "1001", yet it matches nothing, because a prefix has to
  // cover a whole key part.
  EXPECT_TRUE(LevelTemplate::Lis(100).empty());
  // Equal addresses show that repeated calls return the same table and not a new copy.
  EXPECT_EQ(&LevelTemplate::Dic(), &LevelTemplate::Dic());
  EXPECT_EQ(LevelTemplate::Dic().size(), 90u);
}

TEST(StageTemplateTest, SevenDayStagesAndAShortLastOne) {
  ASSERT_EQ(StageTemplate::Lis().size(), 13u);
  EXPECT_EQ(StageTemplate::Tem(1001)->startId, 1001);
  EXPECT_EQ(StageTemplate::Tem(1001)->endId, 1007);
  // Stages are seven levels long, so stage 1012, the twelfth, starts at 1001 + 11 * 7 = 1078. The
  // thirteenth has only six, 1085 to 1090.
  EXPECT_EQ(StageTemplate::Tem(1012)->startId, 1078);
  EXPECT_EQ(StageTemplate::Tem(1012)->endId, 1084);
  EXPECT_EQ(StageTemplate::Tem(1013)->startId, 1085);
  EXPECT_EQ(StageTemplate::Tem(1013)->endId, 1090);
  // Every level's stage row covers it.
  for (const LevelTemplate* l : LevelTemplate::Lis()) {
    const StageTemplate* s = StageTemplate::Tem(l->stageId);
    ASSERT_NE(s, nullptr);
    const int id = std::stoi(l->key);
    EXPECT_TRUE(id >= s->startId && id <= s->endId) << id;
  }
}

TEST(ProgressionTablesTest, TellingRows) {
  EXPECT_EQ(RoleSkinTemplate::Lis().size(), 15u);
  EXPECT_EQ(OfficerStateTemplate::Lis().size(), 8u);
  const OfficerStateTemplate* rank5 = OfficerStateTemplate::Tem(5);
  ASSERT_NE(rank5, nullptr);
  EXPECT_EQ(rank5->needLevel, 1045);
  EXPECT_EQ(rank5->salary, 1500);
  EXPECT_EQ(rank5->skinId, 12);
  // A rank's skin carries the negated rank as its price, here -5 for rank 5, so the two tables
  // must be changed together.
  EXPECT_EQ(RoleSkinTemplate::Tem(12)->buy, -5);
  // The rank skins are exactly the skins priced -2 to -8.
  for (int rank = 2; rank <= 8; ++rank)
    EXPECT_EQ(RoleSkinTemplate::Tem(OfficerStateTemplate::Tem(rank)->skinId)->buy, -rank);
  EXPECT_EQ(OfficerStateTemplate::Tem(9), nullptr);
  EXPECT_EQ(ItemUnlockTemplate::Tem(10), nullptr);
  EXPECT_EQ(ItemUnlockTemplate::Tem(1)->unlockTakeCode, 1030);
  EXPECT_EQ(ItemUnlockTemplate::Tem(6)->unlockMapId, 0);
  EXPECT_EQ(ItemUnlockTemplate::Tem(9)->unlockMapId, 2008);
  EXPECT_EQ(HomeVideoTemplate::Dic().size(), 19u);
  EXPECT_EQ(HomeVideoTemplate::Tem(19)->money, 10500);
  EXPECT_EQ(HomeVideoTemplate::Tem(19)->signValue, 700);
}

}  // namespace
