/*
 * Drives CameraManager through its static calls and checks where the camera ends up. The fixture
 * makes a tagged main camera with a manager on it, and Target makes bare transforms to move to or
 * follow. Moves with time zero are checked straight after the call, while timed moves and follows
 * need the engine to step first. The last tests cover a missing manager and the return to the
 * starting pose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/CameraAdjust.h"
#include "game/core/CameraManager.h"
#include "game/level/scene/Role.h"

using namespace game;
using engine::Vector3;

namespace {

// Angles are compared as plain numbers, so 359.999 and 0 count as far apart; the slider test uses
// std::remainder where its result lies on that seam.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public GameFixture {
 protected:
  CameraTest() {
    cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<CameraManager>();
  }
  engine::Transform* Cam() { return cameraObject->transform(); }
  engine::Transform* Target(const Vector3& p, const Vector3& e) {
    auto* t = engine::GameObject::Create("target")->transform();
    t->SetPosition(p);
    t->SetEulerAngles(e);
    return t;
  }
  // Both belong to the scene, not to the fixture. Once a test destroys cameraObject, neither these
  // pointers nor Cam() may be used.
  engine::GameObject* cameraObject;
  engine::Camera* camera;
};

TEST_F(CameraTest, MoveWithTimeZeroPlacesAndFinishesInsideTheCall) {
  int done = 0;
  CameraManager::SetMoveTarget(Target({1, 2, 3}, {10, 20, 0}), 0, [&] { ++done; });
  // No frame has run yet: callers must expect the callback before SetMoveTarget returns.
  EXPECT_EQ(done, 1);
  ExpectNear(Cam()->position(), {1, 2, 3});
  ExpectNear(Cam()->eulerAngles(), {10, 20, 0});
}

TEST_F(CameraTest, TimedMoveIsLinearTurnsTheShortWayAndTheLastMoveWins) {
  Cam()->SetEulerAngles({0, 350, 0});
  int first = 0, second = 0;
  CameraManager::SetMoveTarget(Target({10, 0, 0}, {0, 10, 0}), 1, [&] { ++first; });
  Eng().RunSeconds(0.5f);
  ExpectNear(Cam()->position(), {5, 0, 0}, 0.05f);
  EXPECT_NEAR(Cam()->eulerAngles().y, 0, 0.5f);  // halfway from 350 to 10 is 0, not 180
  CameraManager::SetMoveTarget(Target({0, 0, 4}, {0, 0, 0}), 0.2f, [&] { ++second; });
  // Long enough for the first move's remaining 0.5 s as well, so a zero count shows that it was
  // dropped together with its callback, not that it was still on its way.
  Eng().RunSeconds(1.2f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  ExpectNear(Cam()->position(), {0, 0, 4});
}

// Between 350 and 10 the halfway angle is 0: the camera turns the short way and never looks back.
TEST_F(CameraTest, SliderTurnsTheCameraTheShortWay) {
  auto* parent = engine::GameObject::Create("officer")->transform();
  Cam()->SetParent(parent, false);
  Cam()->SetLocalPosition({0, 2, -3});
  Cam()->SetLocalEulerAngles({0, 10, 0});
  // Takes the camera's present local pose as the centre, so it must come after the position and
  // angles are set.
  CameraManager::SetCenterLocal();
  auto* point = engine::GameObject::Create("carPoint", parent)->transform();
  point->SetLocalPosition({4, 2, 1});
  point->SetLocalEulerAngles({0, 350, 0});
  CameraManager::MoveSlider(point, 0.5f, true);
  EXPECT_NEAR(std::remainder(Cam()->localEulerAngles().y, 360.0f), 0, 1e-2f);
  ExpectNear(Cam()->localPosition(), {2, 2, -1});
  // With false the share counts from the centre to the point, with true from the point back to the
  // centre. From 10 degrees towards 350, which is -10, a quarter of the way is 10 - 20 * 0.25 = 5.
  CameraManager::MoveSlider(point, 0.25f, false);
  EXPECT_NEAR(std::remainder(Cam()->localEulerAngles().y, 360.0f), 5, 1e-2f);
  CameraManager::MoveSlider(point, 1.4f, false);  // clamped to 1: at the car point
  ExpectNear(Cam()->localPosition(), {4, 2, 1});
  CameraManager::MoveSlider(point, 1.4f, true);  // clamped to 1: at the centre
  ExpectNear(Cam()->localPosition(), {0, 2, -3});
}

TEST_F(CameraTest, HomeFollowSavesTheFieldOfViewOnce) {
  camera->fieldOfView = 50;
  CameraManager::ClearHomeTarget();  // no follow yet: nothing to restore
  EXPECT_EQ(camera->fieldOfView, 50);
  auto* walker = Target({0, 0, 0}, {0, 0, 0});
  Cam()->SetPosition({1, 5, -7});
  CameraManager::SetHomeTarget(walker);
  // The repeated call must not save again: it would store the follow's own 80 over the 50 that
  // ClearHomeTarget has to restore.
  CameraManager::SetHomeTarget(walker);
  EXPECT_EQ(camera->fieldOfView, 80);
  walker->SetPosition({3, 0, 9});
  Eng().Step();
  ExpectNear(Cam()->position(), {4, 5, 9});  // keeps x and y distance, takes the target's z
  // The saved 50 has to survive this call and the new follow after it, or the final check would
  // read 80.
  CameraManager::JustSetHomeTarget();
  CameraManager::SetHomeTarget(Target({0, 0, 0}, {0, 0, 0}));
  EXPECT_EQ(camera->fieldOfView, 80);
  CameraManager::Reset();  // leaves the home follow alone
  CameraManager::ClearHomeTarget();
  EXPECT_EQ(camera->fieldOfView, 50);
}

TEST_F(CameraTest, RunGameFollowWinsAndStopUpdateFreezes) {
  auto* car = Target({0, 0, 10}, {0, 0, 0});
  Cam()->SetPosition({2, 3, 0});
  // The distance to the car is taken at this moment, so the camera must already be in place: (2,
  // 3, 0) against z = 10 gives -10 in z. With the car at 25 the camera belongs at 15; following
  // the home target instead would pull x towards 50.
  CameraManager::SetRunGameTarget(car);
  CameraManager::SetHomeTarget(Target({50, 0, 0}, {0, 0, 0}));
  car->SetPosition({0, 0, 25});
  Eng().Step();
  ExpectNear(Cam()->position(), {2, 3, 15});
  // While this is set the follow stands still: the car at 40 would otherwise draw the camera to
  // 30. The flag is static and outlives a camera, so Reset has to clear it.
  CameraManager::StopUpdate = true;
  car->SetPosition({0, 0, 40});
  Eng().Step();
  ExpectNear(Cam()->position(), {2, 3, 15});
  CameraManager::Reset();
  EXPECT_FALSE(CameraManager::StopUpdate);
}

TEST_F(CameraTest, ReturnToCentreNeedsTheOfficer) {
  CameraManager::SetTarget(Target({5, 5, 5}, {0, 0, 0}), 0);
  EXPECT_TRUE(CameraManager::IsGoCenter);
  CameraManager::CheakGoCenter();  // no officer: stays where it is, still marked
  ExpectNear(Cam()->position(), {5, 5, 5});
  auto* officer = engine::GameObject::Create("officer");
  // With a Role in the scene the same call goes through: it clears the mark and makes the camera a
  // child of the officer.
  officer->AddComponent<Role>();
  CameraManager::CheakGoCenter();
  EXPECT_FALSE(CameraManager::IsGoCenter);
  EXPECT_EQ(Cam()->parent(), officer->transform());
}

TEST_F(CameraTest, GunRecoilKicksUpAndBack) {
  Cam()->SetPosition({0, 1, 0});
  int done = 0;
  CameraManager::GunRecoil([&] { ++done; });
  // The kick is 0.2 upwards from a height of 1 and is complete at 0.1 s. By 0.22 s the camera is
  // back down and the callback has run once.
  Eng().RunSeconds(0.1f);
  EXPECT_NEAR(Cam()->position().y, 1.2f, 1e-3f);
  Eng().RunSeconds(0.12f);
  EXPECT_NEAR(Cam()->position().y, 1.0f, 1e-3f);
  EXPECT_EQ(done, 1);
}

TEST(CameraAdjustTest, TallScreensWidenTheFieldOfView) {
  EXPECT_FLOAT_EQ(CameraAdjust::FieldOfViewFactor(1080, 1920), 1.0f);
  // The factor is the screen's height over width, measured against 1920 over 1080: at equal width,
  // 2400 / 1920 = 1.25. The 1440 by 1920 screen would come to 0.75 and is held at 1, so the view
  // never narrows.
  EXPECT_FLOAT_EQ(CameraAdjust::FieldOfViewFactor(1080, 2400), 1.25f);
  EXPECT_FLOAT_EQ(CameraAdjust::FieldOfViewFactor(1080, 2340), 1.21875f);
  EXPECT_FLOAT_EQ(CameraAdjust::FieldOfViewFactor(1440, 1920), 1.0f);  // wider: unchanged
}

TEST_F(CameraTest, NoInstanceCallsNoFinish) {
  // Without a manager the static calls do nothing and drop their callbacks, even with time zero,
  // where a live one would finish at once. Code that waits for the callback would wait forever.
  engine::Object::Destroy(cameraObject);
  int done = 0;
  CameraManager::SetMoveTarget(Target({1, 1, 1}, {0, 0, 0}), 0, [&] { ++done; });
  CameraManager::ResetLocalLocation(0, [&] { ++done; });
  CameraManager::GunRecoil([&] { ++done; });
  Eng().RunSeconds(0.5f);
  EXPECT_EQ(done, 0);
}

// A level load puts the camera back where the game began, whatever the last day did with it.
TEST_F(CameraTest, ResetReturnsToThePoseTheCameraWasMadeWith) {
  engine::GameObject* made = engine::GameObject::Create("Other Camera");
  // The pose is set before the manager is added, because the one it has at that moment is what
  // Reset returns to. The new manager also takes over Inst from the fixture's, so the static calls
  // below act on this camera.
  made->transform()->SetPosition({0, 3.2f, -7});
  made->transform()->SetEulerAngles({12, 0, 0});
  made->AddComponent<engine::Camera>();
  auto* manager = made->AddComponent<CameraManager>();
  ASSERT_EQ(CameraManager::Inst.Get(), manager);
  auto* shot = Target({-0.3f, 1.7f, 0.2f}, {40, 90, 0});
  CameraManager::SetParent(shot, true);
  CameraManager::SetMoveTarget(Target({9, 9, 9}, {0, 45, 0}), 2.0f);
  // Stops a quarter of the way through the move, so Reset has both a foreign parent and a running
  // move to undo.
  Eng().RunSeconds(0.5f);
  CameraManager::Reset();
  EXPECT_EQ(made->transform()->parent(), nullptr);
  ExpectNear(made->transform()->position(), {0, 3.2f, -7});
  ExpectNear(made->transform()->eulerAngles(), {12, 0, 0});
  // The move had 1.5 s left, so if it were still running the camera would be at (9, 9, 9) by now.
  Eng().RunSeconds(2.0f);  // the old shot's move was stopped
  ExpectNear(made->transform()->position(), {0, 3.2f, -7});
}

}  // namespace
