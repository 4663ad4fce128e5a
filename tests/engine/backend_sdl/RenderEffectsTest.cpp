#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "engine/backend/sdl/FrameCapture.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/RadialBlur.h"
#include "engine/sdk/SdkServices.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using engine::test::PixelUp;

namespace {

class RenderEffectsTest : public engine::test::WindowFixture {
 protected:
  RectTransform* Canvas() {
    if (!canvas_) {
      canvas_ = GameObject::Create("Canvas")->AddComponent<engine::Canvas>()->rectTransform();
      Canvas::ForceUpdateCanvases();
    }
    return canvas_;
  }
  // An image of `size` canvas units (half as many pixels) at `anchored` from the parent's centre.
  Image* Box(const char* name, Transform* parent, Vector2 anchored, Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name, parent ? parent : Canvas());
    auto* rt = go->UseTransform<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  RectTransform* canvas_ = nullptr;
};

TEST_F(RenderEffectsTest, OutlineDrawsARimAroundTheObjectOnly) {
  MakeCamera({0, 0, -5}, Color::White());
  MeshRenderer* cube = MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Unlit, {0, 0, 1, 1});
  auto* outline = cube->gameObject()->AddComponent<OutlineHighlight>();
  outline->outlineColor = {1, 0.5f, 0, 1};
  outline->outlineWidth = 6;
  // The unit cube's front face at depth 4.5 spans 185 pixels, so its edge sits 92 pixels out.
  const sdl::Picture lit = Frame();
  EXPECT_EQ(PixelUp(lit, 270, 480).b, 1.0f) << "the cube keeps its own colour inside";
  const Color rim = PixelUp(lit, 270 + 96, 480);
  EXPECT_GT(rim.r, 0.9f);
  EXPECT_NEAR(rim.g, 0.5f, 0.05f);
  EXPECT_LT(rim.b, 0.1f);
  EXPECT_EQ(PixelUp(lit, 270 + 110, 480).g, 1.0f) << "background past the rim";

  outline->SetEnabled(false);
  EXPECT_EQ(PixelUp(Frame(), 270 + 96, 480).g, 1.0f);
}

TEST_F(RenderEffectsTest, MasksClipChildrenAndGroupAlphaFadesThem) {
  MakeCamera({0, 0, -5}, Color::White());
  // Stencil mask: a 200x200 unit box whose children show only inside it; the mask itself hidden.
  Image* stencil = Box("stencil", nullptr, {-250, 0}, {200, 200}, Color::White());
  stencil->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Box("inside", stencil->transform(), {100, 0}, {200, 200}, {1, 0, 0, 1});
  // Rect mask beside it, with a child reaching past its right edge.
  Image* rect = Box("rect", nullptr, {250, 0}, {200, 200}, {0, 0, 0, 0});
  rect->gameObject()->AddComponent<RectMask2D>();
  Box("clipped", rect->transform(), {100, 0}, {200, 200}, {0, 0, 1, 1});
  // A half-transparent group above the bottom.
  Image* faded = Box("faded", nullptr, {0, -500}, {200, 200}, {0, 0, 0, 1});
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Canvas::ForceUpdateCanvases();
  const sdl::Picture f = Frame();

  // Screen centre (270, 480); one canvas unit is half a pixel.
  EXPECT_EQ(PixelUp(f, 270 - 125 + 25, 480).g, 0.0f) << "red child inside the stencil mask";
  EXPECT_EQ(PixelUp(f, 270 - 125 - 25, 480).g, 1.0f) << "mask graphic not shown";
  EXPECT_EQ(PixelUp(f, 270 - 125 + 75, 480).g, 1.0f) << "red child cut at the stencil mask's edge";
  EXPECT_EQ(PixelUp(f, 270 + 125 + 25, 480).r, 0.0f) << "blue child inside the rect mask";
  EXPECT_EQ(PixelUp(f, 270 + 125 + 75, 480).r, 1.0f) << "blue child cut at the rect mask's edge";
  EXPECT_NEAR(PixelUp(f, 270, 480 - 250).r, 0.5f, 0.02f) << "group alpha";
}

// A graphic at no opacity (a full-screen touch area, a faded-out panel) changes no pixel and is
// not drawn; a mask whose graphic is clear still cuts its children.
TEST_F(RenderEffectsTest, ClearGraphicsAreNotDrawnButClearMasksStillCut) {
  MakeCamera({0, 0, -5}, Color::White());
  Box("under", nullptr, {0, 0}, {400, 400}, {0, 0, 1, 1});
  Canvas::ForceUpdateCanvases();
  const sdl::Picture plain = Frame();
  const int plainDraws = renderer_->lastDrawCalls();

  Image* touch = Box("touch", nullptr, {0, 0}, {1080, 1920}, {1, 0, 0, 0});
  Image* mask = Box("mask", nullptr, {0, -600}, {200, 200}, {1, 1, 1, 0});
  mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = true;
  Box("masked", mask->transform(), {100, 0}, {200, 200}, {1, 0, 0, 1});
  touch->transform()->SetAsLastSibling();
  Canvas::ForceUpdateCanvases();
  const sdl::Picture f = Frame();
  EXPECT_EQ(renderer_->lastDrawCalls(), plainDraws + 3) << "the mask marks and unmarks the stencil, its child draws; the clear touch area does not";
  for (int y : {480, 880}) EXPECT_EQ(PixelUp(f, 270, y), PixelUp(plain, 270, y)) << "nothing changed under the touch area";
  // The mask's box is canvas units -100..100 about (0, -600): pixels 220..320 about y 180.
  EXPECT_EQ(PixelUp(f, 270 + 25, 180).g, 0.0f) << "red child inside its clear mask";
  EXPECT_EQ(PixelUp(f, 270 + 75, 180).g, 1.0f) << "cut at the mask's edge";
  EXPECT_EQ(PixelUp(f, 270 - 25, 180), Color::White()) << "the clear mask graphic shows nothing";
}

// A box dimming the whole frame from the bottom of the interface is laid over the scene as the
// scene draws (no blended pass of its own); the picture is the same as blending it, what the
// interface draws above it is not dimmed, and a box short of the whole frame is blended as ever.
TEST_F(RenderEffectsTest, AWholeFrameDimLooksBlendedButIsNotDrawnOfItsOwn) {
  MakeCamera({0, 0, -5}, Color::White());
  MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Unlit, {1, 0, 0, 1});
  // Lit from straight in front by a bright sun: brighter than white before the frame keeps it.
  MakeMesh("Cube", {0, 1.5f, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Lit, {1, 1, 1, 1});
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({0, 0, 0});
  auto* light = sun->AddComponent<Light>();
  light->intensity = 2;
  light->sky = false;
  Image* dim = Box("dim", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0.4f, 0.5f});
  Box("above", nullptr, {0, -600}, {200, 200}, Color::White());
  Canvas::ForceUpdateCanvases();
  const sdl::Picture veiled = Frame();
  const int veiledDraws = renderer_->lastDrawCalls();

  const Color halfRed{0.5f, 0, 0.2f, 1}, halfWhite{0.5f, 0.5f, 0.7f, 1};
  auto near = [](const Color& a, const Color& b) { return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f; };
  EXPECT_TRUE(near(PixelUp(veiled, 270, 480), halfRed)) << "the red cube under the dim";
  EXPECT_TRUE(near(PixelUp(veiled, 20, 20), halfWhite)) << "the background under the dim";
  EXPECT_TRUE(near(PixelUp(veiled, 270, 757), halfWhite)) << "the lit cube, white at most, under the dim";
  EXPECT_EQ(PixelUp(veiled, 270, 180), Color::White()) << "what the interface draws above the dim is not dimmed";

  // One pixel short of the frame: drawn and blended as before, one draw more, the same picture.
  dim->rectTransform()->SetSizeDelta({1078, 1920});
  Canvas::ForceUpdateCanvases();
  const sdl::Picture blended = Frame();
  EXPECT_EQ(renderer_->lastDrawCalls(), veiledDraws + 1);
  for (auto [x, y] : {std::pair{270, 480}, std::pair{20, 20}, std::pair{270, 180}, std::pair{270, 757}}) {
    const Color a = PixelUp(veiled, x, y), b = PixelUp(blended, x, y);
    EXPECT_TRUE(std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f) << x << "," << y;
  }
}

// Pictures shown smaller than their size are smoothed from their smaller levels; shown larger,
// from the full-size one (where the smooth filter takes it anyway): fine stripes become an even
// grey at 2.5 times smaller, and stay stripes at twice the size.
TEST_F(RenderEffectsTest, PicturesShownSmallerAreSmoothedAndShownLargerKeepTheirDetail) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("checkpoint-stripes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  sdl::Picture stripes{80, 80, std::vector<std::uint8_t>(80 * 80 * 4, 255)};
  for (int y = 0; y < 80; ++y)
    for (int x = 1; x < 80; x += 2)
      for (int k = 0; k < 3; ++k) stripes.rgba[static_cast<size_t>((y * 80 + x) * 4 + k)] = 0;
  std::string error;
  ASSERT_TRUE(sdl::FrameCapture::WritePng(stripes, (root / "stripes.png").string(), &error)) << error;
  Resources::SetRoot(root.string());
  MakeCamera({0, 0, -5}, Color::White());
  Box("small", nullptr, {-200, 0}, {64, 64}, Color::White())->SetSprite("stripes");  // 32 pixels
  Box("large", nullptr, {200, 0}, {320, 320}, Color::White())->SetSprite("stripes");  // 160 pixels
  Canvas::ForceUpdateCanvases();
  const sdl::Picture f = Frame();
  Resources::SetRoot("");
  std::filesystem::remove_all(root);

  float lo = 1, hi = 0;
  for (int x = 270 - 100 - 10; x <= 270 - 100 + 10; ++x) {
    lo = std::min(lo, PixelUp(f, x, 480).r);
    hi = std::max(hi, PixelUp(f, x, 480).r);
  }
  EXPECT_GT(lo, 0.35f) << "smaller: an even grey";
  EXPECT_LT(hi, 0.65f) << "smaller: an even grey";
  lo = 1, hi = 0;
  for (int x = 270 + 100 - 10; x <= 270 + 100 + 10; ++x) {
    lo = std::min(lo, PixelUp(f, x, 480).r);
    hi = std::max(hi, PixelUp(f, x, 480).r);
  }
  EXPECT_LT(lo, 0.3f) << "larger: the stripes";
  EXPECT_GT(hi, 0.7f) << "larger: the stripes";
}

TEST_F(RenderEffectsTest, RadialBlurSmearsOnlyWhileItsRadiusIsSet) {
  Camera* camera = MakeCamera({0, 0, -5}, Color::White());
  MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Unlit, Color::Black());
  auto* blur = camera->gameObject()->AddComponent<RadialBlur>();
  blur->samples = 16;
  // Just outside the cube's right edge (92 pixels from the centre).
  const int x = 270 + 100, y = 480;
  EXPECT_EQ(PixelUp(Frame(), x, y).r, 1.0f);
  blur->SetRadius(0.3f);
  const float smeared = PixelUp(Frame(), x, y).r;
  EXPECT_LT(smeared, 0.9f) << "dark pulled out over the white edge";
  EXPECT_GT(smeared, 0.1f);
  EXPECT_EQ(PixelUp(Frame(), 20, 20).r, 1.0f) << "white corners stay white";
}

}  // namespace

namespace {

// A banner reported on screen is drawn there: a strip across the bottom, over the game.
TEST_F(RenderEffectsTest, TheBannerOnScreenIsDrawnAtTheBottom) {
  MakeCamera({0, 0, -5}, Color::White());
  SdkConfig config;
  config.ads.banner.loadSeconds = 0;
  SdkServices::UseConfig(config);
  LocalAdMediation& ads = engine_->Service<SdkServices>().ads();
  SdkServices::UseConfig(std::nullopt);
  const Color banner{0.95f, 0.75f, 0.2f, 1};
  auto at = [](const sdl::Picture& p, float y) { return PixelUp(p, 20, static_cast<int>(y)); };

  ads.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
  sdl::Picture p = Frame();
  ASSERT_TRUE(ads.Banner().OnScreen());
  const Rect r = sdl::UiRenderer::BannerRect(ads.Banner(), kWidth, kHeight);
  EXPECT_FLOAT_EQ(r.width, kWidth);
  EXPECT_NEAR(r.height, 50.0f * kWidth / 360, 0.01f);
  EXPECT_FLOAT_EQ(r.y, 0);
  const Color inside = at(p, r.height * 0.5f);
  EXPECT_NEAR(inside.r, banner.r, 0.05f);
  EXPECT_NEAR(inside.b, banner.b, 0.05f);
  EXPECT_NEAR(at(p, r.height + 20).b, 1, 0.05f) << "above the strip the game shows";

  ads.HideBanner();
  p = Frame();
  EXPECT_NEAR(at(p, r.height * 0.5f).b, 1, 0.05f) << "a hidden banner is not drawn";
  EXPECT_EQ(sdl::UiRenderer::BannerRect(ads.Banner(), kWidth, kHeight).width, 0);
}

}  // namespace
