// The swipe both cutting games read: what counts as a swipe, which releases are judged, and the
// 30-degree fit against a guide line, folded so either way along the line fits.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/GameFixture.h"
#include "engine/input/Input.h"
#include "game/minigames/common/SwipeGesture.h"

using game::SwipeGesture;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 At(float degrees, float length = 100) {
  const float a = degrees * 3.14159265f / 180;
  return {std::cos(a) * length, std::sin(a) * length, 0};
}

TEST(SwipeFit, WithinThirtyDegreesOfTheLineEitherWayAlongIt) {
  struct Case {
    Vector3 swipe, line;
    bool fits;
  };
  const Case cases[] = {
      {At(0), At(0), true},
      {At(180), At(0), true},          // back along the line
      {At(30), At(0), true},           // the limit itself
      {At(-30), At(0), true},
      {At(210), At(0), true},          // 30 off the line, running the other way
      {At(30.1f), At(0), false},
      {At(-30.1f), At(0), false},
      {At(90), At(0), false},
      {At(120), At(45), false},        // 75 apart
      {At(100), At(75), true},         // 25 apart, both slanted
      {At(-60), At(100), true},        // 160 apart as directions: 20 as lines
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwipeGesture::Fits(c.swipe, c.line), c.fits)
        << "swipe (" << c.swipe.x << ", " << c.swipe.y << ") line (" << c.line.x << ", " << c.line.y << ")";
}

class SwipeGestureTest : public GameFixture {
 protected:
  SwipeGesture::Frame Frame(bool listening = true) {
    Eng().Step();
    return gesture.Read(listening);
  }
  SwipeGesture::Frame Down(Vector2 p, bool listening = true) {
    Eng().input().InjectPointerDown(p);
    return Frame(listening);
  }
  SwipeGesture::Frame Move(Vector2 p, bool listening = true) {
    Eng().input().InjectPointerMove(p);
    return Frame(listening);
  }
  SwipeGesture::Frame Up(Vector2 p, bool listening = true) {
    Eng().input().InjectPointerUp(p);
    return Frame(listening);
  }
  SwipeGesture gesture;
};

TEST_F(SwipeGestureTest, ASwipeRunsFromItsPressToItsRelease) {
  const SwipeGesture::Frame press = Down({100, 200});
  EXPECT_TRUE(press.began);
  EXPECT_TRUE(press.held) << "the press frame is held too";
  EXPECT_FALSE(press.ended);
  const SwipeGesture::Frame drag = Move({160, 260});
  EXPECT_FALSE(drag.began);
  EXPECT_TRUE(drag.held);
  EXPECT_FLOAT_EQ(drag.point.x, 160);
  const SwipeGesture::Frame release = Up({300, 400});
  EXPECT_TRUE(release.ended);
  EXPECT_FALSE(release.tapped);
  EXPECT_EQ(gesture.mouseDown, Vector3(100, 200, 0));
  EXPECT_EQ(gesture.mouseUp, Vector3(300, 400, 0));
  EXPECT_EQ(gesture.Swipe(), Vector3(200, 200, 0));
}

TEST_F(SwipeGestureTest, AReleaseAtThePressPointIsATapNotASwipe) {
  for (const Vector2 to : {Vector2(400, 500), Vector2(403, 504)}) {
    Down({400, 500});
    const SwipeGesture::Frame release = Up(to);
    EXPECT_FALSE(release.ended) << to.x << ", " << to.y;
    EXPECT_TRUE(release.tapped);
    Frame();
  }
  Down({400, 500});
  EXPECT_TRUE(Up({400, 500 + SwipeGesture::MinLength}).ended) << "a short swipe is still a swipe";
}

TEST_F(SwipeGestureTest, OnlyAPressSeenWhileListeningIsJudgedAtItsRelease) {
  // Pressed while the game was busy (the camera on its way, the red trail's block), released
  // once it listens again: no press point of its own, so no swipe.
  EXPECT_FALSE(Down({100, 100}, false).began);
  Move({500, 100});
  const SwipeGesture::Frame late = Up({900, 100});
  EXPECT_FALSE(late.ended);
  EXPECT_FALSE(late.tapped);
  EXPECT_FALSE(late.held);

  // Seen, but the game stopped listening before the release: dropped, and the next press is new.
  Down({100, 100});
  Up({900, 100}, false);
  Frame();
  Down({200, 700});
  const SwipeGesture::Frame next = Up({200, 300});
  EXPECT_TRUE(next.ended);
  EXPECT_EQ(gesture.mouseDown, Vector3(200, 700, 0)) << "judged from its own press, not an older one";
}

}  // namespace
