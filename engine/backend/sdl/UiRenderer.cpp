#include "engine/backend/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

namespace engine::sdl {

namespace {

using Mesh2 = std::pair<std::vector<GlVertex>, std::vector<std::uint32_t>>;

void AddQuad(Mesh2& m, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, const Color& c) {
  const auto base = static_cast<std::uint32_t>(m.first.size());
  const Vector3 n{0, 0, -1};
  m.first.push_back({{p0.x, p0.y, 0}, n, {uv0.x, uv0.y}, c});
  m.first.push_back({{p1.x, p0.y, 0}, n, {uv1.x, uv0.y}, c});
  m.first.push_back({{p1.x, p1.y, 0}, n, {uv1.x, uv1.y}, c});
  m.first.push_back({{p0.x, p1.y, 0}, n, {uv0.x, uv1.y}, c});
  m.second.insert(m.second.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The picture's part of the rect when its aspect is kept: centred, as large as fits.
Rect PreserveAspect(const Rect& r, int texW, int texH) {
  const float ta = static_cast<float>(texW) / static_cast<float>(std::max(texH, 1));
  const float ra = r.width / std::max(r.height, 1e-6f);
  Rect out = r;
  if (ra > ta) {
    out.width = r.height * ta;
    out.x = r.x + (r.width - out.width) * 0.5f;
  } else {
    out.height = r.width / ta;
    out.y = r.y + (r.height - out.height) * 0.5f;
  }
  return out;
}

// Rect space (0..1, y up) to picture coordinates (rows from the top).
Vector2 Uv(Vector2 n) { return {n.x, 1 - n.y}; }

// Image geometry in the node's local space.
Mesh2 ImageMesh(const Image& image, const Rect& rect, const GlTextureInfo& tex, const Color& c) {
  Mesh2 m;
  Rect r = rect;
  if (image.type == ImageType::Sliced && tex.loaded) {
    // Pictures carry no border of their own: a quarter of the picture's short side stays unstretched.
    const float border = std::min({static_cast<float>(std::min(tex.width, tex.height)) * 0.25f, r.width * 0.5f, r.height * 0.5f});
    const float bu = 0.25f * static_cast<float>(std::min(tex.width, tex.height)) / static_cast<float>(tex.width);
    const float bv = 0.25f * static_cast<float>(std::min(tex.width, tex.height)) / static_cast<float>(tex.height);
    const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const float ys[4] = {r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int yi = 0; yi < 3; ++yi)
      for (int xi = 0; xi < 3; ++xi) {
        if (xi == 1 && yi == 1 && !image.fillCenter) continue;
        AddQuad(m, {xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, Uv({us[xi], vs[yi]}), Uv({us[xi + 1], vs[yi + 1]}), c);
      }
    return m;
  }
  if (image.preserveAspect && tex.loaded) r = PreserveAspect(r, tex.width, tex.height);
  const std::vector<Vector2> shape = image.FillShape();
  if (shape.size() < 3) return m;
  const Vector3 n{0, 0, -1};
  for (const Vector2& s : shape) m.first.push_back({{r.x + s.x * r.width, r.y + s.y * r.height, 0}, n, Uv(s), c});
  for (std::uint32_t i = 1; i + 1 < shape.size(); ++i) m.second.insert(m.second.end(), {0u, i, i + 1});
  return m;
}

// Text geometry in the node's local space: glyph quads at the pixel size the text shows at.
Mesh2 TextMeshOf(const Text& text, const Rect& rect, float pixelsPerUnit, const Color& drawColor, GlyphAtlas& atlas) {
  Mesh2 m;
  const auto font = Font::Get(text.font());
  const float size = static_cast<float>(text.fontSize());
  const int pixels = GlyphAtlas::ClampPixels(size * pixelsPerUnit);
  const float unitsPerPixel = size / static_cast<float>(pixels);
  // Markup colours keep the graphic's tint and alphas.
  const Color own = text.color(), tint = text.tint();
  const float alpha = own.a > 1e-6f ? drawColor.a / own.a : 0;
  const Text::Layout layout = text.ComputeLayout();
  for (const Text::Line& line : layout.lines) {
    const float baseline = rect.y + rect.height - line.baseline;
    for (const Text::Run& run : line.runs) {
      const Color c = run.color == own ? drawColor : Color{run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b, run.color.a * alpha};
      float pen = rect.x + run.x;
      const std::u32string cps = RichText::DecodeUtf8(run.text);
      for (size_t i = 0; i < cps.size(); ++i) {
        const GlyphQuad& g = atlas.Glyph(*font, cps[i], pixels);
        if (!g.empty) {
          const float x0 = pen + g.xOffset * unitsPerPixel, y0 = baseline - g.yOffset * unitsPerPixel;
          AddQuad(m, {x0, y0 - g.height * unitsPerPixel}, {x0 + g.width * unitsPerPixel, y0}, {g.u0, g.v1}, {g.u1, g.v0}, c);
        }
        pen += font->Advance(cps[i], size) + (i + 1 < cps.size() ? font->Kerning(cps[i], cps[i + 1], size) : 0);
      }
    }
  }
  return m;
}

// Scissor from a clip rect in screen pixels; nothing shows for an empty one.
void ApplyClip(const std::optional<Rect>& clip) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->width)), y1 = static_cast<int>(std::ceil(clip->y + clip->height));
  glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

}  // namespace

UiRenderer::UiRenderer(GlDevice& device) : device_(device) {}

void UiRenderer::Draw(int width, int height, SceneRenderer& scene) {
  viewport_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  // Interface world space is screen pixels; depth is order only.
  projection_ = glm::ortho(0.0f, viewport_.x, 0.0f, viewport_.y, -1.0e6f, 1.0e6f);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glStencilMask(0xff);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);

  ViewInfo view;
  view.viewProjection = projection_;
  view.position = {viewport_.x * 0.5f, viewport_.y * 0.5f, -1000};
  view.orthographic = true;
  view.viewport = viewport_;

  const std::vector<UiDrawItem> items = UiService::Current().BuildDrawList();
  // Stencil masks open as their graphic draws and close (decrement) once the list leaves them.
  // Outside every mask the stencil is all zero and the test would pass everywhere: it is on only
  // while a mask is open, so that most of the interface never touches the depth-stencil buffer
  // (a read per pixel on a software rasteriser). The buffer is cleared when the first mask opens;
  // the 3D pass is done with its depth by then, so both clear at once, the cheap way.
  std::vector<const UiDrawItem*> masks;
  bool stencilCleared = false;
  auto useStencil = [&](bool on) {
    if (!on) return glDisable(GL_STENCIL_TEST);
    if (!stencilCleared) {
      glDisable(GL_SCISSOR_TEST);
      glDepthMask(GL_TRUE);
      glClearStencil(0);
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      glDepthMask(GL_FALSE);
      stencilCleared = true;
    }
    glEnable(GL_STENCIL_TEST);
  };
  auto closeMasksTo = [&](size_t depth) {
    while (masks.size() > depth) {
      const UiDrawItem* mask = masks.back();
      masks.pop_back();
      if (Graphic* g = mask->graphic.Get()) {
        useStencil(true);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.size() + 1), 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        ApplyClip(mask->clipRect);
        DrawItem(*mask, *g);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      }
    }
  };
  const Canvas* currentRoot = nullptr;
  auto finishCanvas = [&] {
    closeMasksTo(0);
    if (currentRoot) {
      glDisable(GL_SCISSOR_TEST);
      useStencil(false);
      scene.DrawCanvasExtras(currentRoot, view);
      glEnable(GL_BLEND);
    }
  };
  for (const UiDrawItem& item : items) {
    Graphic* g = item.graphic.Get();
    const Canvas* canvas = item.canvas.Get();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!g) continue;
    if (root != currentRoot) {
      finishCanvas();
      currentRoot = root;
    }
    closeMasksTo(static_cast<size_t>(std::max(item.stencilDepth, 0)));
    useStencil(item.isMaskGraphic || !masks.empty());
    ApplyClip(item.clipRect);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.size()), 0xff);
    if (item.isMaskGraphic) {
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      if (!item.visible) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      DrawItem(item, *g);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      masks.push_back(&item);
    } else {
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      if (item.visible) DrawItem(item, *g);
    }
  }
  finishCanvas();
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void UiRenderer::DrawItem(const UiDrawItem& item, Graphic& graphic) {
  RectTransform* rt = graphic.rectTransform();
  if (!rt) return;
  const Rect rect = rt->rect();
  SurfaceParams p;
  p.model = rt->localToWorldMatrix();
  p.viewProjection = projection_;
  p.viewport = viewport_;
  Mesh2 mesh;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    const GlTextureInfo& tex = device_.textures().Get(image->sprite());
    p.texture = tex.id;
    mesh = ImageMesh(*image, rect, tex, Color::White());
  } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
    const float pixelsPerUnit = std::abs(rt->lossyScale().y);
    mesh = TextMeshOf(*text, rect, pixelsPerUnit > 1e-6f ? pixelsPerUnit : 1, item.color, device_.glyphs());
    p.texture = device_.glyphs().texture();
    p.coverage = true;
  } else {
    return;  // a bare graphic is a touch area
  }
  if (mesh.second.empty()) return;
  const bool isText = p.coverage;
  // The outline effect: the same shape in the effect colour, pushed to the four diagonals.
  if (const auto* outline = graphic.gameObject()->GetComponent<Outline>(); outline && !item.isMaskGraphic) {
    Color ec = outline->effectColor;
    if (outline->useGraphicAlpha) ec.a *= item.color.a;
    const Vector2 d = outline->effectDistance;
    SurfaceParams op = p;
    op.color = ec;
    if (isText) {
      // Text runs carry their own colours in the vertices; the rim is one colour.
      for (auto& v : mesh.first) v.color = Color::White();
    }
    for (const Vector2 s : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) {
      op.model = p.model * glm::translate(Matrix4(1.0f), Vector3(s.x, s.y, 0));
      device_.DrawImmediate(mesh.first, mesh.second, op);
    }
    if (isText) mesh = TextMeshOf(*dynamic_cast<Text*>(&graphic), rect, std::max(std::abs(rt->lossyScale().y), 1e-6f), item.color, device_.glyphs());
  }
  // Drawn at no opacity (a touch area, a faded-out panel), a graphic changes no pixel: blending
  // keeps both the colour and the alpha under it. Masks still mark the stencil.
  if (!item.isMaskGraphic && item.color.a <= 0) return;
  p.color = isText ? Color::White() : item.color;
  // A solid box of one opaque colour covers what is under it: no blending, which on a software
  // rasteriser spares reading back every pixel it covers.
  const bool solid = !isText && item.color.a >= 1.0f && (p.texture == 0 || p.texture == device_.textures().white().id);
  if (solid) glDisable(GL_BLEND);
  device_.DrawImmediate(mesh.first, mesh.second, p);
  if (solid) glEnable(GL_BLEND);
}

void UiRenderer::DrawQuad(const Rect& r, const Color& c) {
  Mesh2 m;
  AddQuad(m, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 0}, {1, 1}, Color::White());
  SurfaceParams p;
  p.viewProjection = projection_;
  p.viewport = viewport_;
  p.color = c;
  device_.DrawImmediate(m.first, m.second, p);
}

void UiRenderer::DrawString(const std::string& utf8, Vector2 pen, float pixelSize, const Color& color) {
  const auto font = Font::Get();
  const int pixels = GlyphAtlas::ClampPixels(pixelSize);
  Mesh2 m;
  const std::u32string cps = RichText::DecodeUtf8(utf8);
  float x = pen.x;
  for (size_t i = 0; i < cps.size(); ++i) {
    const GlyphQuad& g = device_.glyphs().Glyph(*font, cps[i], pixels);
    if (!g.empty) {
      const float x0 = x + g.xOffset, y0 = pen.y - g.yOffset;
      AddQuad(m, {x0, y0 - g.height}, {x0 + g.width, y0}, {g.u0, g.v1}, {g.u1, g.v0}, Color::White());
    }
    x += font->Advance(cps[i], static_cast<float>(pixels));
  }
  SurfaceParams p;
  p.viewProjection = projection_;
  p.viewport = viewport_;
  p.color = color;
  p.texture = device_.glyphs().texture();
  p.coverage = true;
  device_.DrawImmediate(m.first, m.second, p);
}

Rect UiRenderer::AdCloseButton(int width, int height) {
  const float side = static_cast<float>(std::min(width, height)) * 0.12f;
  const float margin = side * 0.4f;
  return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side, side};
}

Rect UiRenderer::BannerRect(const BannerState& banner, int width, int height) {
  if (!banner.OnScreen()) return {};
  // Sizes in the networks' density-independent points, on a screen 360 points wide.
  const float dp = static_cast<float>(width) / 360.0f;
  float w = 320, h = 50;
  switch (banner.size) {
    case BannerSize::Banner: break;
    case BannerSize::Large: h = 100; break;
    case BannerSize::Rectangle: w = 300, h = 250; break;
    case BannerSize::Smart: w = 360; break;
  }
  const float pw = std::min(w * dp, static_cast<float>(width)), ph = h * dp;
  const float x = (static_cast<float>(width) - pw) * 0.5f;
  const float y = banner.position == BannerPosition::Top ? static_cast<float>(height) - ph : 0.0f;
  return {x, y, pw, ph};
}

void UiRenderer::BeginAdPass(int width, int height) {
  viewport_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  projection_ = glm::ortho(0.0f, viewport_.x, 0.0f, viewport_.y, -1.0f, 1.0f);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
}

void UiRenderer::DrawBanner(const BannerState& banner, int width, int height) {
  const Rect r = BannerRect(banner, width, height);
  if (r.width <= 0 || r.height <= 0) return;
  BeginAdPass(width, height);
  if (!banner.picture.empty()) {
    // The configured stand-in picture, stretched over the strip.
    const GlTextureInfo& tex = device_.textures().Get(banner.picture);
    if (tex.loaded) {
      Mesh2 m;
      AddQuad(m, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 1}, {1, 0}, Color::White());
      SurfaceParams p;
      p.viewProjection = projection_;
      p.viewport = viewport_;
      p.color = Color::White();
      p.texture = tex.id;
      device_.DrawImmediate(m.first, m.second, p);
      return;
    }
  }
  // The overlay's look, in a strip: the dark frame and the bright card with its label.
  DrawQuad(r, {0.08f, 0.09f, 0.14f, 1});
  const float inset = r.height * 0.08f;
  DrawQuad({r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset}, {0.95f, 0.75f, 0.2f, 1});
  const float text = r.height * 0.4f;
  DrawString("Advertisement", {r.x + inset * 3, r.y + (r.height - text) * 0.5f + text * 0.2f}, text, {0.1f, 0.1f, 0.1f, 1});
}

void UiRenderer::DrawAdOverlay(const AdOverlay& overlay, int width, int height) {
  if (!overlay.IsShowing()) return;
  BeginAdPass(width, height);
  const float w = viewport_.x, h = viewport_.y;
  DrawQuad({0, 0, w, h}, {0.08f, 0.09f, 0.14f, 0.96f});
  // A stand-in "advert": a bright card in the middle, so it is plain that an ad is playing.
  const Rect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
  DrawQuad(card, {0.95f, 0.75f, 0.2f, 1});
  const float big = std::min(w, h) * 0.12f;
  const char* title = overlay.Kind() == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement";
  DrawString(title, {card.x + big * 0.4f, card.y + card.height * 0.6f}, big * 0.6f, {0.1f, 0.1f, 0.1f, 1});
  if (!overlay.Placement().empty())
    DrawString(overlay.Placement(), {card.x + big * 0.4f, card.y + card.height * 0.3f}, big * 0.4f, {0.2f, 0.2f, 0.2f, 1});
  const Rect button = AdCloseButton(width, height);
  if (overlay.CloseAvailable()) {
    DrawQuad(button, {0.85f, 0.2f, 0.2f, 1});
    DrawString("X", {button.x + button.width * 0.3f, button.y + button.height * 0.25f}, button.height * 0.6f, Color::White());
  } else {
    DrawQuad(button, {0.3f, 0.3f, 0.35f, 1});
    DrawString(std::to_string(overlay.SecondsLeft()), {button.x + button.width * 0.32f, button.y + button.height * 0.25f},
               button.height * 0.6f, Color::White());
  }
}

}  // namespace engine::sdl
