#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "SkinsFixture.h"
#include "engine/tween/Tweens.h"

using namespace game;

namespace {

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_LT(glm::length(a - b), 1e-3f) << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y
                                       << "," << b.z << ")";
}

// The worn skin stands on the officer, lower indexes on its right, higher ones on its left; the
// group's points bring each model onto the officer.
TEST_F(SkinsTest, RowIsLaidOutBesideTheOfficerAroundTheWornSkin) {
  // Lay out again around skin 5 (index 4).
  UserData::PeopleSkinId.SetValue(5);
  SkinGroup::ResetInit();
  SkinGroup::DoInit();
  ASSERT_EQ(G().ModelCount(), 15);
  EXPECT_EQ(SkinGroup::GetNowIndex(), 4);
  EXPECT_EQ(G().MaxIndex, 14);
  const engine::Vector3 P = officer->transform()->position();
  const engine::Vector3 R = glm::normalize(officer->transform()->right());
  const engine::Vector3 Gp = group->transform()->position();
  ExpectNear(G().GetModelTransform(4)->position(), P);
  ExpectNear(G().GetModelTransform(2)->position(), P + 4.0f * R);
  ExpectNear(G().GetModelTransform(5)->position(), P - 2.0f * R);
  ExpectNear(G().GetPoint(5), Gp + 2.0f * R);
  EXPECT_EQ(SkinGroup::GetIDByIndex(4), 5);
  EXPECT_EQ(SkinGroup::GetIndexById(12), 11);

  // A second layout without a reset keeps the old one.
  UserData::PeopleSkinId.SetValue(1);
  SkinGroup::DoInit();
  EXPECT_EQ(SkinGroup::GetNowIndex(), 4);

  // Moving to a point brings that model onto the officer.
  SkinGroup::GoIndex(5);
  Eng().RunSeconds(0.6f);
  ExpectNear(G().GetModelTransform(5)->position(), P);
}

TEST_F(SkinsTest, StepsDragsAndEndsOfTheRow) {
  ASSERT_EQ(SkinGroup::GetNowIndex(), 0);
  const engine::Vector3 start = group->transform()->position();
  SkinGroup::Left();  // nothing below index 0
  Eng().RunSeconds(1.1f);
  EXPECT_EQ(SkinGroup::GetNowIndex(), 0);
  ExpectNear(group->transform()->position(), start);

  SkinGroup::MoveIndex(0.5f, 1);
  ExpectNear(group->transform()->position(), (G().GetPoint(0) + G().GetPoint(1)) * 0.5f);
  SkinGroup::MoveIndex(1.7f, 1);
  ExpectNear(group->transform()->position(), G().GetPoint(1));
  SkinGroup::MoveIndex(0.5f, -1);  // no neighbour there: the group stays where the drag put it
  ExpectNear(group->transform()->position(), G().GetPoint(1));
  EXPECT_EQ(SkinGroup::GetNowIndex(), 0);

  // A step during a running move cuts it: its callback never runs.
  bool finished = false;
  SkinGroup::GoIndex(14, [&] { finished = true; });
  Eng().RunSeconds(0.2f);
  SkinGroup::Left();
  Eng().RunSeconds(1.2f);
  EXPECT_FALSE(finished);
  EXPECT_EQ(SkinGroup::GetNowIndex(), 13);
  ExpectNear(group->transform()->position(), G().GetPoint(13));
  SkinGroup::Right();
  SkinGroup::Right();  // past the last one: nothing
  EXPECT_EQ(SkinGroup::GetNowIndex(), 14);
}

// Owned skins stand on the ground in their own look; the others wear the locked look on a
// pedestal. A skin bought while hidden stays hidden but owned.
TEST_F(SkinsTest, LockedLookPedestalsAndBuyingWhileHidden) {
  SkinGroup::ShowSkin(false);
  EXPECT_FALSE(officer->activeSelf());
  EXPECT_FALSE(G().IsLocked(0));
  EXPECT_TRUE(G().IsLocked(1));
  EXPECT_FALSE(G().GetTaiziTransform(0)->gameObject()->activeSelf());
  ASSERT_TRUE(G().GetTaiziTransform(1)->gameObject()->activeSelf());
  const float groundY = G().GetModelTransform(0)->position().y;
  EXPECT_NEAR(G().GetModelTransform(1)->position().y - groundY, 0.1f + 0.135f, 1e-4f);

  SkinGroup::Close(1, true);
  EXPECT_TRUE(officer->activeSelf());
  EXPECT_FALSE(G().GetModelTransform(0)->gameObject()->activeSelf());
  EXPECT_FALSE(G().GetTaiziTransform(1)->gameObject()->activeSelf());

  SkinGroup::BuySkin(2, false);
  EXPECT_TRUE(SkinGroup::HasSkin(2));
  EXPECT_FALSE(G().GetModelTransform(1)->gameObject()->activeSelf());
  SkinGroup::ShowSkin(false);
  EXPECT_FALSE(G().IsLocked(1));
  EXPECT_NEAR(G().GetModelTransform(1)->position().y, groundY, 1e-4f);
}

// The owned set is read from the saved list when the group is made: repeats count once, and a
// skin bought in the shop is still owned after a restart.
TEST_F(SkinsTest, OwnedSetAcrossARestart) {
  UserData::PeopleHasSkin.SetValue("1,9,9");
  UserData::money.SetValue(5000);
  SkinUI* ui = OpenShop();
  Browse(ui, 2);
  ui->Buy();
  EXPECT_EQ(UserData::PeopleHasSkin.GetString(), "1,9,9,2");

  Begin(Config());
  for (int id : {1, 2, 9}) EXPECT_TRUE(SkinGroup::HasSkin(id)) << id;
  for (int id : {3, 5, 15}) EXPECT_FALSE(SkinGroup::HasSkin(id)) << id;
  EXPECT_EQ(UserData::PeopleSkinId.GetInt(), 2);
  EXPECT_EQ(SkinGroup::GetNowIndex(), 1);
  EXPECT_EQ(Role::Inst.Get(), officer->GetComponent<Role>());
}

}  // namespace
