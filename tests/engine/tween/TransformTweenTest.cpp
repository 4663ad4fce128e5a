// Moves, turns, scales, paths, shakes and punches of transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/TweenPath.h"

namespace tween_test {
namespace {

using TransformTweenTest = TweenTest;

TEST_F(TransformTweenTest, MovesWorldLocalAndSingleAxes) {
  Transform* parent = MakeObject("parent", {10, 0, 0});
  GameObject* childGo = GameObject::Create("child", parent);
  Transform* child = childGo->transform();
  Transform* axis = MakeObject("axis", {1, 2, 3});
  // Tweens step in the order they were made: the parent's move first, so the child's world move
  // has the last word in each frame.
  Tweens::LocalMove(parent, {10, 0, 4}, 1).SetEase(Ease::Linear);
  Tweens::Move(child, {0, 5, 0}, 1).SetEase(Ease::Linear);
  Tweens::MoveY(axis, 8, 1).SetEase(Ease::Linear);
  RunSeconds(1);
  // With the unrotated parent now at (10, 0, 4), the child's world point (0, 5, 0) corresponds to
  // the local position (-10, 5, -4).
  ExpectVec(parent->localPosition(), {10, 0, 4});
  // The world move aims at a world point even while its parent moves: it ends exactly there.
  ExpectVec(child->position(), {0, 5, 0});
  ExpectVec(axis->position(), {1, 8, 3});  // the other axes are untouched
}

TEST_F(TransformTweenTest, RelativeMoveAddsToTheStart) {
  Transform* t = MakeObject("t", {1, 1, 1});
  // Relative makes the target an offset: 1 + 2 = 3 on x. Without it the tween would end at (2, 0,
  // 0).
  Tweens::Move(t, {2, 0, 0}, 0.5f).SetRelative();
  RunSeconds(0.5f);
  ExpectVec(t->position(), {3, 1, 1});
}

// Rotations -------------------------------------------------------------------------------------

TEST_F(TransformTweenTest, FastRotationTakesTheShortWayRound) {
  Transform* t = MakeObject();
  t->SetLocalEulerAngles({0, 350, 0});
  Tweens::LocalRotate(t, {0, 10, 0}, 1).SetEase(Ease::Linear);
  // The short way from 350 to 10 is 20 degrees forward, so a quarter of the time gives 355.
  RunSeconds(0.25f);
  EXPECT_NEAR(t->localEulerAngles().y, 355, 1e-2f);
  RunSeconds(0.25f);
  // The angle is 0 here, but rounding may make it read as slightly above 0 or slightly below 360,
  // so both are accepted.
  const float half = t->localEulerAngles().y;
  EXPECT_TRUE(half < 0.05f || half > 359.95f) << "passes through 0, got " << half;
  RunSeconds(0.5f);
  EXPECT_NEAR(t->localEulerAngles().y, 10, 1e-2f);
}

TEST_F(TransformTweenTest, BeyondThreeSixtyTurnsAllTheWayRound) {
  Transform* t = MakeObject();
  t->SetLocalEulerAngles({0, 350, 0});
  Tweens::LocalRotate(t, {0, 10, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // The turn is 10 - 350 = -340 degrees; half of it, -170, leads from 350 to 180.
  RunSeconds(0.5f);
  EXPECT_NEAR(t->localEulerAngles().y, 180, 1e-2f) << "350 down to 10 the long way";
  // A wheel: 0 to 360 forever, one turn a second.
  Transform* wheel = MakeObject("wheel");
  // The tilt of 30 on z is the same at start and end, so turning about y must leave it alone.
  wheel->SetLocalEulerAngles({0, 0, 30});
  Tweens::LocalRotate(wheel, {0, 360, 30}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1).SetId("wheel");
  // Two whole loops and a quarter of the third: 0.25 * 360 = 90.
  RunSeconds(2.25f);
  EXPECT_NEAR(wheel->localEulerAngles().y, 90, 1e-2f);
  EXPECT_NEAR(wheel->localEulerAngles().z, 30, 1e-2f);
  // Endless loops do not finish by themselves, so the tween is ended through its id; the result is
  // the number of tweens killed.
  EXPECT_EQ(Tweens::Kill("wheel"), 1);
}

TEST_F(TransformTweenTest, WorldRotateQuaternionAndAxisAdd) {
  Transform* parent = MakeObject("parent");
  // The turned parent makes world and local rotation differ: a local target of 45 would leave the
  // child at 135 in the world.
  parent->SetEulerAngles({0, 90, 0});
  Transform* child = GameObject::Create("child", parent)->transform();
  Transform* q = MakeObject("q");
  Transform* add = MakeObject("add");
  add->SetLocalEulerAngles({0, 10, 0});
  Tweens::Rotate(child, {0, 45, 0}, 1).SetEase(Ease::Linear);
  Tweens::RotateQuaternion(q, math::FromEuler({0, 270, 0}), 1).SetEase(Ease::Linear);
  // The 720 degrees are added to the starting 10, so at half time one full turn is done and the
  // angle reads 10 again.
  Tweens::LocalRotate(add, {0, 720, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  EXPECT_NEAR(q->eulerAngles().y, 315, 1e-2f) << "the shortest way to 270 is backwards";
  EXPECT_NEAR(add->localEulerAngles().y, 10, 1e-2f) << "one full turn added by half time";
  RunSeconds(0.5f);
  EXPECT_NEAR(child->eulerAngles().y, 45, 1e-2f);
  // Compared by the angle between them, because a quaternion and its negative describe the same
  // rotation and a comparison by components could fail.
  EXPECT_NEAR(math::Angle(q->rotation(), math::FromEuler({0, 270, 0})), 0, 1e-2f);
}

TEST_F(TransformTweenTest, ScaleUniformAndVector) {
  Transform* a = MakeObject("a");
  Transform* b = MakeObject("b");
  Tweens::Scale(a, 0.9f, 0.5f);
  Tweens::Scale(b, {2, 3, 4}, 0.5f).SetEase(Ease::Linear);
  // Halfway from scale 1 to (2, 3, 4). Only b is checked here, since a runs on the default ease
  // and is not at its midpoint.
  RunSeconds(0.25f);
  ExpectVec(b->localScale(), {1.5f, 2, 2.5f});
  RunSeconds(0.25f);
  ExpectVec(a->localScale(), {0.9f, 0.9f, 0.9f});
  ExpectVec(b->localScale(), {2, 3, 4});
}

// Paths -----------------------------------------------------------------------------------------

TEST(TweenPathTest, EvenSpeedAndEveryWaypointHit) {
  // Segment lengths 1 (duplicate start: 0), 3 and 4: the waypoints fall at 0, 0, 3/7 and 1.
  const TweenPath path({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear);
  EXPECT_FLOAT_EQ(path.Length(), 7);
  EXPECT_FLOAT_EQ(path.WaypointProgress(2), 3.0f / 7);
  ExpectVec(path.PointAt(3.0f / 7), {3, 0, 0});
  // Progress measures distance: 5/7 of 7 is 5, which is 2 units into the last segment of length 4.
  ExpectVec(path.PointAt(5.0f / 7), {3, 2, 0});
  // Progress outside 0 to 1 is held at the ends of the path.
  ExpectVec(path.PointAt(1.5f), {3, 4, 0});
  ExpectVec(path.PointAt(-1), {0, 0, 0});
  const TweenPath curve({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}}, PathType::CatmullRom, 16);
  for (size_t i = 0; i < curve.waypoints().size(); ++i)
    ExpectVec(curve.PointAt(curve.WaypointProgress(i)), curve.waypoints()[i]);
  // A curve must be longer than the straight line between its ends, here about 6.32.
  EXPECT_GT(curve.Length(), glm::length(Vector3(6, 2, 0)));
  // Both points coincide, so the length is zero and the point must still come back as a finite
  // position.
  const TweenPath still({{1, 1, 1}, {1, 1, 1}}, PathType::Linear);
  ExpectVec(still.PointAt(0.5f), {1, 1, 1});
}

TEST_F(TransformTweenTest, PathPassesThroughEachPointFromWhereItStands) {
  Transform* t = MakeObject("item", {0, 0, 0});
  // Lengths 2, 2, 4 from the start: waypoints at 1/4, 1/2 and 1 of the time (8 frames of 32).
  Tweens::Path(t, {{2, 0, 0}, {2, 2, 0}, {2, 2, 4}}, 32.0f / 60, {PathType::Linear, 10, true}).SetEase(Ease::Linear);
  RunFrames(8);
  ExpectVec(t->position(), {2, 0, 0});
  // The path is 8 units in 32 frames, a quarter unit a frame, so 12 frames cover 3 units: 2 along
  // x and 1 along y.
  RunFrames(4);
  ExpectVec(t->position(), {2, 1, 0});
  // Read in the middle of a segment, where the direction is clear; at a waypoint two segments
  // meet.
  ExpectVec(t->forward(), {0, 1, 0});  // looks along the path
  RunFrames(4);
  ExpectVec(t->position(), {2, 2, 0});
  RunFrames(16);
  ExpectVec(t->position(), {2, 2, 4});
  ExpectVec(t->forward(), {0, 0, 1});
  // A finished tween is no longer counted.
  EXPECT_EQ(Tweens::Count(), 0);
}

// Shakes and punches ----------------------------------------------------------------------------

TEST_F(TransformTweenTest, ShakeMovesOnlyTheStrongAxesAndSettlesBack) {
  Transform* bomb = MakeObject("bomb", {1, 2, 3});
  bomb->SetLocalEulerAngles({0, 40, 0});
  Transform* box = MakeObject("box", {5, 5, 5});
  int done = 0;
  Tweens::ShakeRotation(bomb, 0.5f, {30, 0, 0}, 20, 45, true).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tweens::ShakePosition(box, 0.5f, 0.3f);
  float maxPitch = 0;
  // Half a second is 30 frames; stopping at 29 keeps these checks inside the shake, before the
  // values settle.
  for (int i = 0; i < 29; ++i) {
    RunFrames(1);
    const Vector3 e = bomb->localEulerAngles();
    // Euler angles may read as 350 where -10 is meant; DeltaAngle gives the signed distance from
    // 0.
    const float pitch = std::abs(math::DeltaAngle(0, e.x));
    maxPitch = std::max(maxPitch, pitch);
    EXPECT_LE(pitch, 30.01f);
    EXPECT_NEAR(std::abs(math::DeltaAngle(40, e.y)), 0, 0.05f) << "no yaw strength";
    // The strength of 0.3 applies to each axis, so the offset can be as long as 0.3 * sqrt(3),
    // about 0.52.
    EXPECT_LE(glm::length(box->position() - Vector3(5, 5, 5)), 0.3f * std::sqrt(3.0f) + 1e-3f);
  }
  // The limits above would also hold for a tween that does nothing; this shows that the bomb
  // really shook.
  EXPECT_GT(maxPitch, 5);
  // The 30th frame ends both shakes, which must call OnComplete once and leave the objects where
  // they started.
  RunFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(math::Angle(bomb->localRotation(), math::FromEuler({0, 40, 0})), 0, 1e-2f);
  ExpectVec(box->position(), {5, 5, 5});
}

TEST(ShakeSeedTest, SameSeedShakesTheSameWay) {
  // Builds a separate engine for each run so that runs share no random state. The position is
  // returned by value, as the engine is gone once the lambda ends.
  auto run = [](uint64_t seed) {
    EngineConfig config;
    config.seed = seed;
    Engine engine(config);
    Transform* t = GameObject::Create("t")->transform();
    Tweens::ShakePosition(t, 1, 1.0f);
    // Twenty frames stop in the middle of the one second shake. At its end the object would be
    // back at its start, and different seeds would look the same.
    engine.RunFrames(20);
    return t->position();
  };
  const Vector3 a = run(42), b = run(42), c = run(43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(TransformTweenTest, PunchSwingsAndReturns) {
  Transform* t = MakeObject("t");
  Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 4, 0).SetEase(Ease::Linear);
  // Both starting values lie outside the expected range, so the first frame replaces them.
  float peak = 0, low = 10;
  // Stops one frame short of the full second, so that peak and low are taken while the punch is
  // running.
  for (int i = 0; i < 59; ++i) {
    RunFrames(1);
    peak = std::max(peak, t->localScale().x);
    low = std::min(low, t->localScale().x);
  }
  // The punch adds up to 0.5 to a scale of 1; passing 1.3 shows a clear swing without fixing its
  // exact height.
  EXPECT_GT(peak, 1.3f);
  EXPECT_GE(low, 1 - 1e-4f) << "elasticity 0 never swings below the start";
  RunFrames(1);
  ExpectVec(t->localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace tween_test
