#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../breakcar/StandAloneDay.h"
#include "../core/GameFixture.h"
#include "checkpoint/SourcePaths.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/core/KvUtils.h"
#include "game/level/scene/Role.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGame.h"
#include "game/minigames/scancar/ScanCarGameSpring.h"
#include "game/minigames/scancar/ScanCarGun.h"
#include "game/minigames/scancar/ScanCarUI.h"
#include "game/minigames/scancar/ScanCarUIItem.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60;

struct ScanDay {
  const char* map;
  int levelId;
  int bonusMap;  // the bonus map being played, 0 for a day of the level table
  int day;
  int limit;
  int number;
};

// The level plan's speed traps: day 44, day 48, map 45 in the loop (day 65) and bonus map 2008.
const ScanDay kDays[] = {
    {"map37", 1044, 0, 44, 60, 3},
    {"map1008", 1048, 0, 48, 80, 5},
    {"map45", 1065, 0, 65, 100, 6},
    {"map2008", 1044, 2008, 2008, 60, 3},
};

class ScanCarDay : public StandAloneDay {
 protected:
  // The day's real map, started as a player starts it: its start screen, then the entry panel.
  ScanCarGame* Start(const ScanDay& d) {
    LevelUI::Close();
    if (GameObject* old = GameManger::level.Get()) engine::Object::Destroy(old);
    GameManger::LevelId = d.levelId;
    GameManger::VideoUnlockItemMapId = d.bonusMap;
    GameManger::MapVideoUnlockItemMapId = d.bonusMap;
    GameManger::level = KvUtils::Instantiate(std::string("Prefab/Map/") + d.map, nullptr);
    EnterByPanel("ScanCarGameMask", [this] { mark = Pub().AnalyticsMark(); });
    Eng().RunFrames(1);
    return ScanCarGame::Inst.Get();
  }

  ScanCarGame* G() { return ScanCarGame::Inst.Get(); }
  ScanCarUI* UI() { return ScanCarUI::Inst.Get(); }
  ScanCar* Police() { return G()->plice.Get(); }
  ScanCarGameSpring* Strip() { return G()->spring.Get(); }
  double Now() const { return engine::Time::time(); }
  float Yaw() { return G()->roleRotation.y; }
  // Along the road, from the game's own origin.
  float Z(engine::Transform* t) { return t->position().z - G()->transform()->position().z; }
  float Z(ScanCar* c) { return Z(c->transform()); }
  float LaneX(ScanCar* c) { return c->transform()->position().x - G()->transform()->position().x; }
  // A point of the road: x across it, z along it from the game's origin.
  Vector3 At(float x, float z) { return G()->transform()->position() + Vector3(x, 0, z); }
  bool ButtonsShown() { return UI() && Shown(UI()->vqpullover()) && Shown(UI()->vqspike()); }
  float BarWidth() { return UI() ? UI()->vqmask_RectTransform()->sizeDelta().x : -1; }
  std::vector<ScanCar*> Road() {
    std::vector<ScanCar*> out;
    for (auto& h : G()->runCarList)
      if (ScanCar* c = h.Get()) out.push_back(c);
    return out;
  }
  static float Fill(ScanCar* c) { return c->speed && c->speed->speed ? c->speed->speed->fillAmount() : 0.0f; }
  static bool Read(ScanCar* c) { return Fill(c) >= 1; }

  // The yaw at which the beam meets the car (cars cross in front of the muzzle, which turns with
  // the officer).
  float YawTo(ScanCar* car) {
    const Vector3 from = ScanCarGun::Inst->shoot->position();
    const Vector3 d = car->transform()->position() - from;
    return static_cast<float>(std::atan2(d.x, d.z) * 180 / M_PI);
  }

  // A finger held on the screen and dragged sideways so that the beam follows `car`, for at most
  // `seconds` or until `done` says so. A drag over the screen's width is 90 degrees of turn.
  template <class Done>
  void Track(ScanCar* car, double seconds, Done done) {
    const float w = static_cast<float>(engine::Screen::width());
    const Vector2 at{w / 2, static_cast<float>(engine::Screen::height()) * 0.6f};
    Press(at);
    const float yaw0 = Yaw();
    Vector2 last = at;
    for (int f = 0; f < seconds * 60 && !done(); ++f) {
      last = {at.x + (YawTo(car) - yaw0) / 90 * w, at.y};
      Move(last);
    }
    Release(last);
  }
  // Moves a car on the road to `at`, where it drives on from.
  void Place(ScanCar* car, Vector3 at) {
    car->Stop();
    car->transform()->SetPosition(at);
    car->Move(G()->endPos->position().z, true);
  }
  void Track(ScanCar* car, double seconds) {
    Track(car, seconds, [] { return false; });
  }

  // Runs until `ready`, frame by frame; false after `seconds`.
  template <class Ready>
  bool RunUntil(Ready ready, double seconds) {
    for (int f = 0; f < seconds * 60; ++f) {
      if (ready()) return true;
      Eng().RunFrames(1);
    }
    return ready();
  }

  struct Stop {
    double resumed = -1;  // traffic moving again, from the tap
    double buttons = -1;  // buttons back, from the resume
  };
  // Taps a stop button and times the traffic's resume and the buttons' return.
  Stop TapAndTime(const char* which) {
    const double t0 = Now();
    const nlohmann::json tap = Driver().Tap(which);
    EXPECT_TRUE(engine::AutomationDriver::IsOk(tap)) << tap.dump();
    Stop s;
    // The traffic stops at once, or at the end of the police car's side move; with no car to stop
    // it goes on in the same frame.
    const bool stopped = G()->IsStop || RunUntil([this] { return G()->IsStop; }, 0.6);
    if (stopped && !RunUntil([this] { return !G()->IsStop; }, 8)) return s;
    s.resumed = Now() - t0;
    const double t1 = Now();
    if (RunUntil([this] { return ButtonsShown(); }, 2)) s.buttons = Now() - t1;
    return s;
  }

  std::uint64_t mark = 0;
};

// The timing of a stop from its tap. The tap runs two frames and the button acts on the second.
void ExpectSeconds(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want + kFrame, 2.5 * kFrame) << what;
}

// Each scan day of the plan is played to its win by reading cars with the laser and stopping the
// speeders, one wrong stop of a car at or under the limit on the way.
class ScanDayWin : public ScanCarDay, public ::testing::WithParamInterface<ScanDay> {};

TEST_P(ScanDayWin, ReadAndStopSpeedersUntilTheWin) {
  const ScanDay d = GetParam();
  ScanCarGame* game = Start(d);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(UI(), nullptr);
  EXPECT_EQ(Map::GetScanCarLimitSpeed(), d.limit);
  EXPECT_EQ(UI()->maxValue, d.number);
  EXPECT_EQ(TextOf(UI()->vqlimitPos()), std::to_string(d.limit));
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"ScanCarGameStart"});
  const float maskWidth = UI()->maskWidth;
  ASSERT_GT(maskWidth, 0);
  EXPECT_FLOAT_EQ(BarWidth(), 0);
  // The officer holds the gun, scaled up with it.
  EXPECT_TRUE(game->gun->IsChildOf(Role::Inst->transform()));

  int catches = 0, wrongs = 0, rounds = 0;
  bool pullNext = true;
  while (catches < d.number && rounds++ < 400) {
    // The nearest car coming into the beam's reach that has not been read yet.
    const float officerZ = Z(Role::Inst->transform());
    ScanCar* target = nullptr;
    for (ScanCar* c : Road())
      if (!Read(c) && Z(c) > officerZ + 12 && Z(c) < officerZ + 85 && (!target || Z(c) < Z(target))) target = c;
    if (!target) {
      Eng().RunFrames(3);
      continue;
    }
    Track(target, 2.0, [&] { return Read(target) || Z(target) < officerZ + 4; });
    if (!Read(target)) continue;
    // A full gauge tells the speed: yellow over the limit, green at or under it.
    const bool fast = target->Speed > d.limit;
    EXPECT_EQ(TextOf(target->speed->value->gameObject()), std::to_string(target->Speed));
    const engine::Color c = target->speed->speed->color();
    EXPECT_EQ(c, fast ? engine::Color(1, 0.78f, 0, 1) : ScanCarUIItem::Green()) << target->Speed;
    if (!fast && wrongs > 0) continue;
    // Stop it where nothing else is in the way: the police car needs the lane clear for its
    // 0.5 s side move, the strip a road clear over it.
    const float pace = target->Speed * ScanCar::PacePerSpeed;
    const float policeZ = Z(Police()), stripZ = Z(Strip()->transform());
    auto clear = [&](float from, float to) {
      for (ScanCar* o : Road())
        if (o != target && Z(o) > from && Z(o) < to) return false;
      return true;
    };
    const bool canPull = game->GetNearRunCar(Police()->transform()) == target && Z(target) - policeZ > pace * 0.5f + 9 &&
                         clear(policeZ - 8, Z(target) + 8);
    const bool canSpike = game->GetNearRunCar(Strip()->transform()) == target && clear(stripZ - 6, stripZ + 6);
    const bool pull = canPull && (pullNext || !canSpike);
    if (!canPull && !canSpike) continue;
    pullNext = !pull;
    const float barBefore = BarWidth();
    const std::string what = std::string(pull ? "pull-over" : "spike") + (fast ? " right" : " wrong") + " of a " +
                             std::to_string(target->Speed);
    if (fast && catches + 1 == d.number) {
      // The winning catch is counted when the magnet has lifted the car, and nothing goes on.
      const double t0 = Now();
      Driver().Tap(pull ? "pullover" : "spike");
      ASSERT_TRUE(RunUntil([&] { return UI() && UI()->nowValue == d.number; }, 6)) << what;
      ExpectSeconds(Now() - t0, 3.5, what);
      ++catches;
      break;
    }
    const Stop s = TapAndTime(pull ? "pullover" : "spike");
    if (fast) {
      ++catches;
      EXPECT_FALSE(target->gameObject()->activeSelf()) << what << ": a caught car is gone";
      EXPECT_TRUE(target->transform()->IsChildOf(game->magnet.Get())) << what;
      EXPECT_NEAR(BarWidth(), maskWidth * catches / d.number, 0.01f) << what;
      ExpectSeconds(s.resumed, pull ? 4.0 : 3.5, what);
    } else {
      ++wrongs;
      EXPECT_FLOAT_EQ(BarWidth(), barBefore) << what;
      ExpectSeconds(s.resumed, pull ? 3.0 : 2.5, what);
      // The car drives on from where it was stopped, 10 ahead of the police car or the strip.
      EXPECT_TRUE(target->gameObject()->activeSelf()) << what;
      EXPECT_NEAR(Z(target), (pull ? policeZ : stripZ) + 10 - pace * s.buttons, 0.5f) << what;
    }
    EXPECT_NEAR(s.buttons, 0.5, 2 * kFrame) << what;
  }
  ASSERT_EQ(catches, d.number) << "after " << rounds << " rounds";
  EXPECT_EQ(wrongs, 1);
  EXPECT_FLOAT_EQ(BarWidth(), maskWidth);

  // The win: nothing moves on, the result opens a second after the catch, the screen closes.
  EXPECT_TRUE(game->IsStop);
  const size_t onRoad = Road().size();
  Wait(0.9);
  EXPECT_FALSE(ResultWon());
  Wait(0.2);
  EXPECT_TRUE(ResultWon());
  EXPECT_EQ(UI(), nullptr);
  EXPECT_EQ(Road().size(), onRoad) << "no car leaves after the win";
  std::vector<std::string> steps = Steps(mark);
  EXPECT_EQ(steps, (std::vector<std::string>{"ScanCarGameStart", "ScanCarGameEnd"}));
  for (const auto& r : Pub().Analytics().Since(mark))
    if (r.name == "LevelOperation") {
      EXPECT_EQ(r.values[0], std::to_string(d.day));
    }
}

INSTANTIATE_TEST_SUITE_P(PlanDays, ScanDayWin, ::testing::ValuesIn(kDays),
                         [](const auto& p) { return std::string(p.param.map); });

}  // namespace

namespace {

// ---- the traffic, the laser and aiming ---------------------------------------------------------

TEST_F(ScanCarDay, CarsLeaveEveryTwoSecondsOfRunningTime) {
  ScanCarGame* game = Start(kDays[0]);
  // The first car left on the first frame of play.
  ASSERT_EQ(Road().size(), 1u);
  std::vector<double> launches{Now() - kFrame};
  size_t seen = 1;
  auto record = [&] {
    if (Road().size() > seen) launches.push_back(Now());
    seen = Road().size();
  };
  for (int f = 0; f < 150; ++f) {
    Eng().RunFrames(1);
    record();
  }
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_NEAR(launches[1] - launches[0], 2.0, 1.5 * kFrame);
  // A spike stop of the first car (45, under the limit) halts the clock for its 2.5 s.
  ASSERT_EQ(game->GetNearRunCar(Strip()->transform()), Road().front());
  const double stopAt = Now();
  Driver().Tap("spike");
  for (int f = 0; f < 60 * 5; ++f) {
    Eng().RunFrames(1);
    record();
  }
  ASSERT_GE(launches.size(), 3u);
  const double ranBefore = stopAt - launches[1];
  EXPECT_NEAR(launches[2] - launches[1], 2.0 + 2.5, 3 * kFrame) << "ran " << ranBefore << " s before the stop";
}

TEST_F(ScanCarDay, DragsTurnTheOfficerBetweenZeroAndNinetyDegrees) {
  ScanCarGame* game = Start(kDays[0]);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const float start = Yaw();
  const Vector2 at{w / 2, h / 2};
  Press(at);
  // A fifth of the width to the right, then a fifth of the height down: both turn right.
  Move({at.x + w / 5, at.y});
  EXPECT_NEAR(Yaw(), start + 18, 0.01f);
  Move({at.x + w / 5, at.y - h / 5});
  EXPECT_NEAR(Yaw(), start + 36, 0.01f);
  // Far past the right end: stopped at 90, and the way back starts from there.
  Move({at.x + w * 2, at.y - h / 5});
  EXPECT_FLOAT_EQ(Yaw(), 90);
  Move({at.x + w * 2 - w / 10, at.y - h / 5});
  EXPECT_NEAR(Yaw(), 81, 0.01f);
  // Far past the left end, then up: stopped at 0.
  Move({at.x - w * 3, at.y - h / 5});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  Move({at.x - w * 3, at.y + h});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  Release({at.x - w * 3, at.y + h});
  EXPECT_FLOAT_EQ(Role::Inst->transform()->localEulerAngles().y, 0);
  // The drag also hid the hint for good.
  EXPECT_FALSE(Shown(UI()->vqhelp()));
  EXPECT_FALSE(UI()->FingerIsShow);
  (void)game;
}

// The gauge fills with the time the beam spends on the car, in pieces too, and only then shows
// the speed in its colour; the beam reads the first car in its path only.
TEST_F(ScanCarDay, TheGaugeFillsOverOneSecondOfLaserContact) {
  ScanCarGame* game = Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return !Road().empty() && Z(Road().front()) < 80; }, 10));
  ScanCar* car = Road().front();
  Track(car, 0.4);
  ASSERT_TRUE(car->speed);
  // The frame that made the gauge did not fill it.
  EXPECT_NEAR(Fill(car), 0.4, 2 * kFrame);
  EXPECT_TRUE(car->speed->IsVisible());
  EXPECT_FALSE(Shown(car->speed->value->gameObject()));
  // Aimed away (up the verge): the partly filled gauge stays and waits.
  const float w = static_cast<float>(engine::Screen::width());
  Press({w / 2, 500});
  Move({0, 500});
  Move({-w, 500});
  const float part = Fill(car);
  EXPECT_LT(part, 0.5f);
  Wait(0.3);
  Release({-w, 500});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  EXPECT_FLOAT_EQ(Fill(car), part);
  EXPECT_TRUE(car->speed->IsVisible());
  Track(car, 2.0, [&] { return Read(car); });
  EXPECT_TRUE(Read(car));
  EXPECT_TRUE(Shown(car->speed->value->gameObject()));
  EXPECT_EQ(TextOf(car->speed->value->gameObject()), std::to_string(car->Speed));
  (void)game;
}

TEST_F(ScanCarDay, AGaugeIsYellowOnlyAboveTheLimit) {
  Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return !Road().empty(); }, 1));
  ScanCar* car = Road().front();
  for (const auto& [speed, yellow] : std::vector<std::pair<int, bool>>{{59, false}, {60, false}, {61, true}, {160, true}}) {
    car->Speed = speed;
    car->speed.reset();
    car->CreateSpeedUi();
    ASSERT_TRUE(car->speed);
    while (!Read(car)) {
      Eng().RunFrames(1);
      car->CreateSpeedUi();
    }
    EXPECT_EQ(car->speed->speed->color(), yellow ? car->speed->yellow : ScanCarUIItem::Green()) << speed;
    EXPECT_EQ(TextOf(car->speed->value->gameObject()), std::to_string(speed));
    // A car back in the queue has an empty green gauge, hidden, until the laser reads it again.
    car->speed->Reset();
    EXPECT_FLOAT_EQ(Fill(car), 0);
    EXPECT_FALSE(car->speed->IsVisible());
    EXPECT_EQ(car->speed->speed->color(), ScanCarUIItem::Green());
  }
}

// ---- contacts ----------------------------------------------------------------------------------

// A car that runs into the police car is judged at once: a speeder caught (3.0 s to the resume),
// another cleared to the road's end and queued again (2.5 s).
TEST_F(ScanCarDay, APoliceContactJudgesTheCarItMeets) {
  ScanCarGame* game = Start(kDays[0]);
  for (const bool fast : {true, false}) {
    ASSERT_TRUE(RunUntil([&] { return ButtonsShown() && !Road().empty(); }, 5));
    ScanCar* car = Road().back();
    car->Speed = fast ? 90 : 40;
    const Vector3 p = Police()->transform()->position();
    Place(car, {p.x + 2, p.y, p.z});
    ASSERT_TRUE(RunUntil([&] { return game->IsStop; }, 0.2)) << "no contact";
    const double t0 = Now();
    ASSERT_TRUE(RunUntil([&] { return !game->IsStop; }, 5));
    EXPECT_NEAR(Now() - t0, fast ? 3.0 : 2.5, 2 * kFrame) << (fast ? "right" : "wrong");
    if (fast) {
      EXPECT_EQ(UI()->nowValue, 1);
      EXPECT_FALSE(car->gameObject()->activeSelf());
    } else {
      EXPECT_EQ(game->carList.back().Get(), car) << "back at the queue's tail";
      EXPECT_NEAR(Z(car), Z(game->endPos.Get()), 0.01f);
    }
  }
}

// Traffic cars touching each other are no stop: only the police car and the strip judge.
TEST_F(ScanCarDay, TrafficCarsTouchingAreNoStop) {
  ScanCarGame* game = Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return Road().size() >= 2; }, 3));
  Place(Road()[1], Road()[0]->transform()->position() + Vector3(0.5f, 0, 1));
  Eng().RunFrames(10);
  EXPECT_FALSE(game->IsStop);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(UI()->nowValue, 0);
}

// A car standing over the strip when it comes out is the one judged, 2 s after the contact,
// whatever its speed; the chosen car is not pulled. A car over the folded strip touches nothing.
TEST_F(ScanCarDay, AStripContactJudgesTheCarOverIt) {
  ScanCarGame* game = Start(kDays[0]);
  for (const bool fast : {true, false}) {
    ASSERT_TRUE(RunUntil([&] { return ButtonsShown() && Road().size() >= 2; }, 6));
    ScanCar* over = Road().back();
    over->Speed = fast ? 90 : 40;
    // Just ahead of the strip, so that it still stands over it when the traffic stops.
    Place(over, At(over->transform()->position().x - G()->transform()->position().x, Z(Strip()->transform()) + 2));
    Eng().RunFrames(3);
    ASSERT_FALSE(game->IsStop) << "the folded strip touched a car";
    const size_t caught = static_cast<size_t>(UI()->nowValue);
    const double t0 = Now();
    Driver().Tap("spike");
    ASSERT_TRUE(RunUntil([&] { return !game->IsStop; }, 5));
    EXPECT_NEAR(Now() - t0, 2.0 + kFrame, 3 * kFrame) << (fast ? "right" : "wrong");
    EXPECT_EQ(static_cast<size_t>(UI()->nowValue), caught + (fast ? 1 : 0));
    if (!fast) {
      EXPECT_EQ(game->carList.back().Get(), over);
    }
  }
}

// A contact flag left from before must not stand in for the next deployment's car: the strip
// still pulls its car in and judges it.
TEST_F(ScanCarDay, AStaleStripContactDoesNotSkipThePull) {
  ScanCarGame* game = Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return Road().size() >= 1 && Z(Road().front()) < 150; }, 5));
  Strip()->IsCollision = true;
  ScanCar* chosen = game->GetNearRunCar(Strip()->transform());
  ASSERT_NE(chosen, nullptr);
  const Stop s = TapAndTime("spike");
  // Pulled to 10 ahead of the strip, and driving on since the resume.
  EXPECT_NEAR(Z(chosen), Z(Strip()->transform()) + 10 - chosen->Speed * ScanCar::PacePerSpeed * s.buttons, 0.5f);
  ExpectSeconds(s.resumed, chosen->Speed > 60 ? 3.5 : 2.5, "spike after a stale contact");
}

// Stopping with no car ahead halts and resumes the traffic in the same frame and judges nothing.
TEST_F(ScanCarDay, AStopWithNoCarAheadJudgesNothing) {
  ScanCarGame* game = Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return !Road().empty(); }, 1));
  game->CarMoveGapTime = 1000;
  // Every car on the road has passed both.
  for (ScanCar* c : Road()) Place(c, At(LaneX(c), -70));
  Eng().RunFrames(2);
  for (const char* which : {"pullover", "spike"}) {
    const Vector3 stripAt = Strip()->transform()->position();
    Driver().Tap(which);
    EXPECT_FALSE(game->IsStop) << which;
    EXPECT_FALSE(ButtonsShown()) << which;
    const double t0 = Now();
    ASSERT_TRUE(RunUntil([this] { return ButtonsShown(); }, 1)) << which;
    Stop s{0, Now() - t0 + kFrame};
    EXPECT_NEAR(s.buttons, 0.5, 2 * kFrame) << which;
    EXPECT_FALSE(Strip()->IsOut()) << which;
    EXPECT_EQ(Strip()->transform()->position(), stripAt);
    EXPECT_EQ(UI()->nowValue, 0);
  }
  (void)game;
}

// A catch judged after the winning one counts nothing and opens no second result screen.
TEST_F(ScanCarDay, OneResultScreenAfterTheWin) {
  ScanCarGame* game = Start(kDays[0]);
  ASSERT_TRUE(RunUntil([&] { return Road().size() >= 2; }, 3));
  ScanCar* late = Road()[1];
  late->Speed = 99;
  for (int i = 0; i < 3; ++i) ScanCarUI::AddValue();
  EXPECT_TRUE(UI()->IsWin);
  Wait(1.1);
  ASSERT_TRUE(ResultWon());
  GameResult::Close();
  ScanCarGame::SpringCarFinish(late, true);
  ScanCarGame::MagnetCar(late, false);
  Wait(3);
  EXPECT_EQ(GameResult::Inst.Get(), nullptr);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"ScanCarGameStart", "ScanCarGameEnd"}));
  (void)game;
}

// ---- the content check -------------------------------------------------------------------------

// A speed trap the check refuses: no catch to make, a car that cannot drive, too few speeders.
class ScanCarContentCheck : public GameFixture {};

TEST_F(ScanCarContentCheck, RefusesADayThatCannotBeWon) {
  engine::Resources::SetRoot(std::string(CHECKPOINT_SOURCE_DIR) + "/tests/game/scancar/fixtures");
  struct Case {
    const char* map;
    const char* fragment;  // "" for a sound day
  };
  const Case cases[] = {
      {"Prefab/Map/sound", ""},
      {"Prefab/Map/noCatch", "ScanCarNumber is 0"},
      {"Prefab/Map/stopped", "node \"carGroup/slow\": ScanCar Speed is 0"},
      {"Prefab/Map/tooFew", "has 1 cars faster than the limit 85 but 2 catches"},
      {"Prefab/Map/noGame", "has no template \"Prefab/ScanCarGame/ScanCarGame9\""},
      {"Prefab/Map/noTrap", ""},
  };
  for (const Case& c : cases) {
    const auto faults = ScanCarGame::CheakDay(c.map);
    if (!*c.fragment) {
      EXPECT_TRUE(faults.empty()) << c.map << ": " << (faults.empty() ? "" : faults.front());
      continue;
    }
    ASSERT_FALSE(faults.empty()) << c.map;
    EXPECT_NE(faults.front().find(c.fragment), std::string::npos) << faults.front();
  }
  engine::Resources::SetRoot("");
}

}  // namespace

namespace {

// A day left before its win (the next level loads over it) leaves no screen or engine sound.
TEST_F(ScanCarDay, LeavingTheDayClosesItsScreen) {
  Start(kDays[0]);
  ASSERT_NE(UI(), nullptr);
  engine::Object::Destroy(GameManger::ScanCarGame.Get());
  Eng().RunFrames(1);
  EXPECT_EQ(ScanCarGame::Inst.Get(), nullptr);
  EXPECT_EQ(UI(), nullptr);
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:Engine_Loop"));
}

}  // namespace
