#include <gtest/gtest.h>

#include "WindowFixture.h"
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
