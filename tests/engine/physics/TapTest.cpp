// Taps on 3D colliders through a camera ray: the press goes to the collider under it unless the
// interface is there, the pressed collider keeps the press until release.
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

class TapTest : public PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    // A camera looking down +z; 100 pixels are one unit.
    physics().screenPointToRay = [](Vector2 px) { return std::optional<Ray>(Ray({px.x / 100, px.y / 100, -10}, {0, 0, 1})); };
    // An interface button covers pixels 0..200 on both axes.
    physics().pointerOverUI = [this] {
      ++uiAsked;
      const Vector2 p = engine_->input().pointerPosition();
      return p.x <= 200 && p.y <= 200;
    };
    hood = Box("hood", {1, 1, 0}, {2, 2, 1});      // pixels 0..200: under the button
    engine = Box("engine", {5, 5, 0}, {2, 2, 1});  // pixels 400..600
    atHood = hood->AddComponent<Recorder>();
    atEngine = engine->AddComponent<Recorder>();
  }

  void Press(Vector2 px) {
    engine_->input().InjectPointerDown(px);
    engine_->Step();
  }
  void Move(Vector2 px) {
    engine_->input().InjectPointerMove(px);
    engine_->Step();
  }
  void Release(Vector2 px) {
    engine_->input().InjectPointerUp(px);
    engine_->Step();
  }

  int uiAsked = 0;
  GameObject* hood = nullptr;
  GameObject* engine = nullptr;
  Recorder* atHood = nullptr;
  Recorder* atEngine = nullptr;
};

TEST_F(TapTest, TapOnColliderIsAClick) {
  Press({500, 500});
  Release({500, 500});
  EXPECT_EQ(atEngine->downs, 1);
  EXPECT_EQ(atEngine->clicks, 1);
  EXPECT_EQ(atEngine->ups, 1);
  EXPECT_EQ(atHood->downs, 0);
}

TEST_F(TapTest, TapOnColliderBehindTheInterfaceGoesToTheInterface) {
  Press({100, 100});
  Release({100, 100});
  EXPECT_GT(uiAsked, 0);
  EXPECT_EQ(atHood->downs + atHood->ups + atHood->clicks, 0);
}

TEST_F(TapTest, DragStaysWithThePressedColliderUntilRelease) {
  Press({500, 500});
  Move({520, 500});
  Move({1500, 1500});  // off everything
  Move({150, 150});    // over the hood (and the button)
  Release({150, 150});
  EXPECT_EQ(atEngine->downs, 1);
  EXPECT_EQ(atEngine->drags, 3);
  EXPECT_EQ(atEngine->ups, 1);
  EXPECT_EQ(atEngine->clicks, 0);  // released elsewhere: not a click
  EXPECT_EQ(atHood->downs + atHood->drags + atHood->ups + atHood->clicks, 0);

  // A press on nothing takes nothing.
  Press({1500, 1500});
  Move({500, 500});
  Release({500, 500});
  EXPECT_EQ(atEngine->downs, 1);
  EXPECT_EQ(atEngine->ups, 1);
}

TEST_F(TapTest, PressedColliderDestroyedMidDragIsForgotten) {
  Press({500, 500});
  Object::Destroy(engine);
  Move({510, 500});
  Release({510, 500});
  Press({500, 500});  // nothing there any more
  Release({500, 500});
  EXPECT_EQ(atHood->downs, 0);
}

TEST_F(TapTest, NoCameraNoTaps) {
  physics().screenPointToRay = nullptr;
  Press({500, 500});
  Release({500, 500});
  EXPECT_EQ(atEngine->downs, 0);
}

}  // namespace
}  // namespace engine::testing
