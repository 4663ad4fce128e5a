#include <gtest/gtest.h>

#include <string>

#include "MetaFixture.h"
#include "game/core/GameManger.h"
#include "game/core/UserData.h"
#include "game/progression/NewOfficerStateUI.h"
#include "game/progression/OfficerStateUI.h"

using namespace game;

namespace {

class OfficerStateTest : public MetaFixture {
 protected:
  template <class X>
  X* Open(int rank) {
    UserData::officerStateLevel.SetValue(rank);
    X* ui = X::Create();
    Eng().Step();
    return ui;
  }
  static float Width(RectTransform* r) { return r->sizeDelta().x; }
  // The backdrop away from the card, near the screen's bottom-left corner.
  void TapBackdrop(NewOfficerStateUI* ui) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 corner = ui->vqmask_RectTransform()->GetWorldCorners()[0];
    TapAt({corner.x + 20, corner.y + 20});
  }
};

TEST_F(OfficerStateTest, CardShowsTheRanksNameAndPay) {
  struct Case {
    int rank;
    const char* name;
    const char* pay;
  };
  // Above the table the highest rank shows; a broken save below 1 shows the first.
  const Case cases[] = {{1, "Patrolman", "$250"},
                        {5, "Assistant Superintendent", "$1500"},
                        {8, "Chief Superintendent", "$3000"},
                        {11, "Chief Superintendent", "$3000"},
                        {0, "Patrolman", "$250"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    NewOfficerStateUI* ui = Open<NewOfficerStateUI>(c.rank);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(NewOfficerStateUI::Create(), ui);
    EXPECT_EQ(ui->vqrank_Text()->text(), c.name);
    EXPECT_EQ(ui->vqpay_Text()->text(), c.pay);
    NewOfficerStateUI::Close();
    Run(0.3);
    EXPECT_EQ(NewOfficerStateUI::Inst.Get(), nullptr);
  }
}

// While the card scales in neither the backdrop nor the X closes it; afterwards either does, and
// the card is gone 0.25 s later.
TEST_F(OfficerStateTest, CardClosesOnlyOnceItHasOpened) {
  for (const bool byBackdrop : {true, false}) {
    SCOPED_TRACE(byBackdrop ? "backdrop" : "close button");
    NewOfficerStateUI* ui = Open<NewOfficerStateUI>(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->vqclose()->activeSelf());
    TapBackdrop(ui);
    Run(0.25);
    ASSERT_EQ(NewOfficerStateUI::Inst.Get(), ui);
    EXPECT_TRUE(ui->vqclose()->activeSelf());
    EXPECT_FLOAT_EQ(ui->vqbgTransform()->localScale().x, 1.0f);
    if (byBackdrop)
      TapBackdrop(ui);
    else
      ASSERT_TRUE(Tap(ui->vqclose()));
    EXPECT_FALSE(ui->vqclose()->activeSelf());
    EXPECT_FALSE(ui->vqmask_Button()->interactable());
    Run(0.2);
    EXPECT_EQ(NewOfficerStateUI::Inst.Get(), ui);
    Run(0.1);
    EXPECT_EQ(NewOfficerStateUI::Inst.Get(), nullptr);
  }
}

// The older card: the day of the next rank with its bar, and the next pay day with its bar.
TEST_F(OfficerStateTest, OlderCardShowsTheWayToTheNextRankAndPayDay) {
  struct Case {
    int rank;
    int day;
    const char* next;
    float rankBar;  // share of the full width; < 0: left as the template has it
    const char* payDay;
    float payBar;
    const char* income;
  };
  const Case cases[] = {
      {1, 5, "Day 10", 0.5f, "Day 7", 5.0f / 7, "$250 Week"},
      {1, 7, "Day 10", 0.7f, "Day 7", 1.0f, "$250 Week"},
      {2, 8, "Day 20", 0.0f, "Day 14", 1.0f / 7, "$500 Week"},
      {8, 90, "MAX", -1, "Day 91", 6.0f / 7, "$3000 Week"},
      // A rank not raised yet on a day past its span: a full bar, not one past its frame.
      {1, 14, "Day 10", 1.0f, "Day 14", 1.0f, "$250 Week"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + " on day " + std::to_string(c.day));
    GameManger::LevelId = 1000 + c.day;
    OfficerStateUI* ui = Open<OfficerStateUI>(c.rank);
    ASSERT_NE(ui, nullptr);
    const float full = ui->maxProgressWidth;
    ASSERT_GT(full, 0);
    EXPECT_EQ(ui->vqlevel_Text()->text(), std::to_string(c.rank));
    EXPECT_EQ(ui->vqlevelProgressValue_Text()->text(), c.next);
    EXPECT_NEAR(Width(ui->vqlevelProgressMask_RectTransform()), c.rankBar < 0 ? full : full * c.rankBar, 0.01f);
    EXPECT_EQ(ui->vqincomeProgressValue_Text()->text(), c.payDay);
    EXPECT_NEAR(Width(ui->vqincomeMask_RectTransform()), full * c.payBar, 0.01f);
    EXPECT_EQ(ui->vqincome_Text()->text(), c.income);
    OfficerStateUI::Close();
    Run(0.3);
    EXPECT_EQ(OfficerStateUI::Inst.Get(), nullptr);
  }
}

}  // namespace
