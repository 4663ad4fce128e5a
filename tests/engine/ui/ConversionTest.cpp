#include "UiFixture.h"

namespace engine::test {
namespace {

// A main camera at the origin looking along +z, focal length 1000 px, centred on the screen.
std::optional<Vector3> PinholeCamera(const Vector3& w, Vector2 screen) {
  if (w.z <= 0.01f) return std::nullopt;  // behind the camera
  return Vector3(screen.x / 2 + 1000 * w.x / w.z, screen.y / 2 + 1000 * w.y / w.z, w.z);
}

class ConversionTest : public UiFixture {
 protected:
  void UseCamera() {
    const Vector2 size{static_cast<float>(engine_->screen().width), static_cast<float>(engine_->screen().height)};
    UiService::Current().SetWorldToScreen([size](const Vector3& w) { return PinholeCamera(w, size); });
  }
};

TEST_F(ConversionTest, WorldPointToInterfacePositionAndBehindTheCamera) {
  UseCamera();
  RectTransform* panel = Node("panel", nullptr, {400, 400}, {100, 0});
  auto local = UiService::Current().WorldToLocalPointInRectangle(*panel, {1, 2, 10});  // screen (640, 1160)
  ASSERT_TRUE(local.has_value());
  ExpectNear(*local, {640 - 640, 1160 - 960});
  // Placed as an anchored position under the panel, a marker lands on the projected point.
  RectTransform* marker = Node("marker", panel, {10, 10}, *local);
  ExpectNear(UiService::ScreenCenterOf(*marker), {640, 1160});
  // A point behind the camera has no place on the interface.
  EXPECT_FALSE(UiService::Current().WorldToLocalPointInRectangle(*panel, {1, 2, -10}).has_value());
  // No main camera installed: nothing either.
  UiService::Current().SetWorldToScreen(nullptr);
  EXPECT_FALSE(UiService::Current().WorldToLocalPointInRectangle(*panel, {1, 2, 10}).has_value());
}

TEST_F(ConversionTest, ScaledCanvasConvertsInCanvasUnits) {
  Start(540, 960);  // half the pixels: one canvas unit is half a pixel
  UseCamera();
  const auto local = UiService::Current().WorldToLocalPointInRectangle(*canvasRect(), {0.1f, 0, 1});  // screen x 370
  ASSERT_TRUE(local.has_value());
  ExpectNear(*local, {200, 0});
  ExpectNear(UiService::LocalPointToScreenPoint(*canvasRect(), {200, 0}), {370, 480});
}

TEST_F(ConversionTest, ScreenAndLocalPointsRoundTripThroughRotatedRects) {
  RectTransform* dial = Node("dial", nullptr, {200, 100}, {100, 50});
  dial->SetLocalEulerAngles({0, 0, 90});
  Vector2 local;
  ASSERT_TRUE(UiService::ScreenPointToLocalPointInRectangle(*dial, {640, 1030}, local));
  ExpectNear(local, {20, 0});  // 20 px up the screen is 20 along the rotated x axis
  ExpectNear(UiService::LocalPointToScreenPoint(*dial, local), {640, 1030});
  EXPECT_TRUE(UiService::RectangleContainsScreenPoint(*dial, {640 + 40, 1010}));
  EXPECT_FALSE(UiService::RectangleContainsScreenPoint(*dial, {640 + 80, 1010}));
  // Seen edge-on the rect has no local point.
  dial->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(UiService::ScreenPointToLocalPointInRectangle(*dial, {640, 1010}, local));
}

}  // namespace
}  // namespace engine::test
