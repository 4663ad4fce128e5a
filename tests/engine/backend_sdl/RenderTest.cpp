#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "WindowFixture.h"
#include "engine/backend/sdl/FrameCapture.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::PixelUp;

namespace {

::testing::AssertionResult Near(const Color& c, const Color& want, float tolerance = 0.12f) {
  if (std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << c.r << ", " << c.g << ", " << c.b << ") want (" << want.r << ", " << want.g
                                       << ", " << want.b << ")";
}

class RenderTest : public engine::test::WindowFixture {
 protected:
  // The fixture scene. Camera 5 units in front of the origin looking along +Z on white, so one
  // world unit at depth 5 is 166 pixels and at depth 4 is 208 pixels (540x960, 60 degrees).
  void BuildScene() {
    MakeCamera({0, 0, -5}, Color::White());
    cube_ = MakeMesh("Cube", {0, 0, 0}, {20, 35, 0}, {1, 1, 1}, ShadingKind::Lit, {0.9f, 0.1f, 0.1f, 1});
    // Half-transparent blue glass up and right, clear of the cube.
    MakeMesh("Quad", {1, 1, -1}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Transparent, {0, 0, 1, 0.5f});
    // A green x-ray ball behind the cube, seen through it.
    MakeMesh("Sphere", {0.3f, -0.3f, 2}, {0, 0, 0}, {0.4f, 0.4f, 0.4f}, ShadingKind::XRay, {0, 1, 0, 1});
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 2.2f, 0}, {2, 2.2f, 0}});
    line->startColor = line->endColor = {1, 0, 1, 1};

    // The interface: 1080x1920 canvas units on a 540x960 screen, so one unit is half a pixel.
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* canvas = canvasGo->GetComponent<Canvas>()->rectTransform();
    Canvas::ForceUpdateCanvases();
    auto node = [&](const char* name, Vector2 anchored, Vector2 size) {
      GameObject* go = GameObject::Create(name, canvas);
      auto* rt = go->UseTransform<RectTransform>();
      rt->SetSizeDelta(size);
      rt->SetAnchoredPosition(anchored);
      return go;
    };
    auto* image = node("image", {-300, -700}, {200, 200})->AddComponent<Image>();
    image->SetColor({0, 0.8f, 0, 1});
    auto* bar = node("bar", {300, -700}, {400, 60})->AddComponent<Image>();
    bar->SetColor({1, 0.9f, 0, 1});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    text_ = node("text", {0, 600}, {1000, 150})->AddComponent<Text>();
    text_->SetText("Checkpoint ÄÖ 123");
    text_->SetFontSize(100);
    text_->SetColor(Color::Black());
    text_->alignment = TextAnchor::MiddleCenter;
    Canvas::ForceUpdateCanvases();
  }

  MeshRenderer* cube_ = nullptr;
  Text* text_ = nullptr;
};

TEST_F(RenderTest, FixtureSceneShowsEachPartInItsColour) {
  BuildScene();
  const sdl::Picture frame = Frame();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);

  // Lit cube: red, darker than its colour on faces turned from the sun but never black.
  const Color cube = PixelUp(frame, 260, 490);
  EXPECT_GT(cube.r, 0.35f);
  EXPECT_LT(cube.g, 0.15f);
  EXPECT_LT(cube.b, 0.15f);
  EXPECT_TRUE(Near(PixelUp(frame, 20, 480), Color::White())) << "background";
  // Glass: half of the white behind shows through, the rest is its (sunlit) blue.
  const Color glass = PixelUp(frame, 478, 688);
  EXPECT_NEAR(glass.r, 0.5f, 0.05f);
  EXPECT_NEAR(glass.g, 0.5f, 0.05f);
  EXPECT_GT(glass.b, 0.8f);
  // X-ray ball through the cube.
  EXPECT_TRUE(Near(PixelUp(frame, 305, 445), {0, 1, 0}));
  // Line across the top.
  EXPECT_TRUE(Near(PixelUp(frame, 270, 845), {1, 0, 1}));
  // Interface image and the filled half of the bar; the empty half shows the white behind.
  EXPECT_TRUE(Near(PixelUp(frame, 120, 130), {0, 0.8f, 0}));
  EXPECT_TRUE(Near(PixelUp(frame, 340, 130), {1, 0.9f, 0}));
  EXPECT_TRUE(Near(PixelUp(frame, 500, 130), Color::White()));

  // Text: dark glyph pixels inside its rect, none in the empty band under it.
  int inText = 0, underText = 0;
  for (int y = 745; y < 815; ++y)
    for (int x = 30; x < 510; ++x) inText += PixelUp(frame, x, y).r < 0.3f;
  for (int y = 690; y < 735; ++y)
    for (int x = 30; x < 250; ++x) underText += PixelUp(frame, x, y).r < 0.3f;
  EXPECT_GT(inText, 1500);
  EXPECT_EQ(underText, 0);
}

TEST_F(RenderTest, ScreenshotIsThePngOfTheFrame) {
  BuildScene();
  const sdl::Picture frame = Frame();
  const auto path = std::filesystem::temp_directory_path() / "checkpoint_render_test" / "shot.png";
  std::filesystem::remove_all(path.parent_path());
  std::string error;
  ASSERT_TRUE(renderer_->SaveScreenshot(path.string(), &error)) << error;
  int w = 0, h = 0, n = 0;
  unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  const size_t i = (static_cast<size_t>(kHeight - 1 - 130) * kWidth + 120) * 4;  // the green image
  EXPECT_LT(png[i], 40);
  EXPECT_GT(png[i + 1], 160);
  stbi_image_free(png);
  std::filesystem::remove_all(path.parent_path());

  EXPECT_FALSE(sdl::FrameCapture::WritePng(sdl::Picture{}, path.string(), &error));
}

TEST_F(RenderTest, ResizedScreenDrawsAtTheNewSizeAndDestroyedObjectsVanish) {
  BuildScene();
  Frame();
  engine_->screen().Resize(300, 400);
  GameObject::Destroy(cube_->gameObject());
  const sdl::Picture frame = Frame();
  EXPECT_EQ(frame.width, 300);
  EXPECT_EQ(frame.height, 400);
  // The cube's place now shows the background.
  EXPECT_TRUE(Near(PixelUp(frame, 150, 200), Color::White()));
}

}  // namespace
