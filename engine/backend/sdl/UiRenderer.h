#pragma once
// The interface pass: every graphic of the draw list in order, in screen pixels. Images simple,
// sliced or filled; texts glyph by glyph from the atlas at the pixel size they show at; outline
// effects; rect masks as scissors and stencil masks as nested stencil values; canvas-group alpha
// (already in the draw colour); the lines and particles of each canvas after its graphics; and
// the ad stand-in's banner and full-screen overlay above everything.
#include <string>
#include <vector>

#include "engine/backend/sdl/GlDevice.h"
#include "engine/core/Screen.h"

namespace engine {
class AdOverlay;
struct BannerState;
class Engine;
class Graphic;
struct UiDrawItem;
}  // namespace engine

namespace engine::sdl {

class SceneRenderer;

class UiRenderer {
 public:
  explicit UiRenderer(GlDevice& device);

  // The graphics of `items` (the interface's draw list) in order, but for `veil` (one of them,
  // laid over the frame beforehand as the device's veil; null for none).
  void Draw(const std::vector<UiDrawItem>& items, int width, int height, SceneRenderer& scene, const UiDrawItem* veil);
  // The first thing the interface draws when it is a plain box of one colour over the whole
  // frame (the dimming behind a result or a dialog): drawing what lies under it with that colour
  // already laid over spares the rasteriser a blended pass over every pixel. Null otherwise.
  const UiDrawItem* VeilOf(const std::vector<UiDrawItem>& items, int width, int height);
  void DrawAdOverlay(const AdOverlay& overlay, int width, int height);
  // Where the overlay's close button sits, in pixels with the origin at the bottom left.
  static Rect AdCloseButton(int width, int height);
  // The banner stand-in, while it is on screen: a strip across the bottom (or top) of the frame.
  void DrawBanner(const BannerState& banner, int width, int height);
  // Where it sits, in pixels with the origin at the bottom left; empty while it is not on screen.
  static Rect BannerRect(const BannerState& banner, int width, int height);

  // One line of text with its left end on the baseline at `pen` (pixels, origin bottom left).
  void DrawString(const std::string& utf8, Vector2 pen, float pixelSize, const Color& color);

 private:
  void DrawItem(const UiDrawItem& item, Graphic& graphic);
  void DrawQuad(const Rect& r, const Color& c);
  // Screen pixels, no depth, stencil or scissor: the ad stand-ins draw over everything.
  void BeginAdPass(int width, int height);

  GlDevice& device_;
  Matrix4 projection_{1.0f};
  Vector2 viewport_{1, 1};
};

}  // namespace engine::sdl
