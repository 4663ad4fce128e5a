/*
 * Exercises a saved value handle: defaults, payments, listener order and removal, text forms and
 * integer limits. GameFixture gives each test its own save directory, so a key such as "money"
 * starts unsaved and the constructor's default applies. Handles with the same key share the stored
 * value, but listeners belong to the handle they were added to.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "GameFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DataHelp.h"

using namespace game;

namespace {

struct Screen {
  std::vector<int>* seen;
  DataHelp* data;
  void Refresh() { seen->push_back(data->GetInt()); }
};

class DataHelpTest : public GameFixture {};

TEST_F(DataHelpTest, CostPaysOrFailsWithoutWriting) {
  DataHelp money("money", 0);
  money.SetValue(100);
  std::vector<int> seen;
  Screen screen{&seen, &money};
  money.AddAction(Action::Keyed(&screen, "Refresh", [&screen] { screen.Refresh(); }), false);
  int failed = 0;
  // 101 is one more than the balance, so the failure callback runs once while the value and the
  // listener stay untouched.
  EXPECT_FALSE(money.Cost(101, [&] { ++failed; }));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(money.GetInt(), 100);
  EXPECT_TRUE(seen.empty());
  // A cost equal to the whole balance is still payable: 100 - 100 = 0. The listener records 0, so
  // it runs after the new value is in place.
  EXPECT_TRUE(money.Cost(100, [&] { ++failed; }));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(money.GetInt(), 0);
  EXPECT_EQ(seen, (std::vector<int>{0}));
  money.SetValue(20);
  // Unlike Cost, AddValue has no floor at zero: 20 - 30 gives -10.
  money.AddValue(-30);
  EXPECT_EQ(money.GetInt(), -10);
}

TEST_F(DataHelpTest, ListenersRunInOrderAfterTheSave) {
  DataHelp a("k", 0);
  DataHelp b("k", 0);
  std::vector<int> order;
  int onDisk = -1;
  a.AddAction(Action::Keyed(&order, "first", [&] {
                order.push_back(1);
                // The value is already on disk when listeners hear of it.
                engine::PreferenceStore reread(engine::Prefs::Directory());
                onDisk = reread.GetInt("k", -1);
              }),
              false);
  a.AddAction(Action::Keyed(&order, "second", [&] { order.push_back(2); }), true);
  EXPECT_EQ(order, (std::vector<int>{2}));  // NowAction calls it once at once
  order.clear();
  a.SetValue(7);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(onDisk, 7);
  // Another handle on the same key sees the value but does not notify a's listeners.
  order.clear();
  EXPECT_EQ(b.GetInt(), 7);
  b.SetValue(8);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(a.GetInt(), 8);
}

TEST_F(DataHelpTest, RemoveActionTakesOneCopyOfTheSameTargetAndMethod) {
  DataHelp d("x", 0);
  std::vector<int> seen;
  Screen s{&seen, &d};
  d.AddAction(Action::Keyed(&s, "Refresh", [&s] { s.Refresh(); }), false);
  d.AddAction(Action::Keyed(&s, "Refresh", [&s] { s.Refresh(); }), false);
  d.SetValue(1);
  EXPECT_EQ(seen.size(), 2u);
  // This lambda is a new object, so the match rests on the target and the method name. One of the
  // two equal entries goes, which leaves one call for the next SetValue.
  d.RemoveAction(Action::Keyed(&s, "Refresh", [&s] { s.Refresh(); }));
  Screen other{&seen, &d};
  d.RemoveAction(Action::Keyed(&other, "Refresh", [&other] { other.Refresh(); }));  // never added: nothing changes
  seen.clear();
  d.SetValue(2);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DataHelpTest, DefaultsAndTextForms) {
  DataHelp s("never", "1");
  EXPECT_EQ(s.GetValue(), "1");
  DataHelp f("f", 0.5f);
  EXPECT_EQ(f.GetValue(), "0.5");
  DataHelp i("i", DataHelp::Type::Int);
  EXPECT_EQ(i.GetValue(), "0");
}

TEST_F(DataHelpTest, SavedIntsSaturateInsteadOfWrapping) {
  DataHelp m("money", 0);
  m.SetValue(INT_MAX - 5);
  // The plain sum would exceed INT_MAX by 95, so the result stops at the limit.
  m.AddValue(100);
  EXPECT_EQ(m.GetInt(), INT_MAX);
  m.SetValue(INT_MIN + 1);
  m.AddValue(-10);
  EXPECT_EQ(m.GetInt(), INT_MIN);
  m.SetValue(INT_MAX);
  EXPECT_TRUE(m.Cost(-10));  // a negative cost pays out, and still cannot wrap
  EXPECT_EQ(m.GetInt(), INT_MAX);
}

}  // namespace
