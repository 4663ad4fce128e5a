#pragma once
// The interface of one engine: its canvases, the layout queue, the draw list, and the conversions
// between world points, screen pixels and rect-local points.
//
// Coordinates: a root canvas is screen-space and is drawn by the interface camera (the scene object
// "UICamera"), an orthographic camera that sees canvas world space as screen pixels. So the world
// x and y of any interface node are its screen pixel position (origin bottom-left) and world z is
// depth only; a rect-local point is reached from a screen point by the node's inverse transform.
// World points of the 3D scene reach the screen through the main camera, which the renderer
// installs with SetWorldToScreen.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class RectTransform;

class UiService : public EngineService {
 public:
  UiService();
  ~UiService() override;
  UiService(const UiService&) = delete;
  UiService& operator=(const UiService&) = delete;

  static UiService& Current();

  // Main camera projection: world point to screen pixels (z = distance in front of the camera),
  // none when the point is behind the camera.
  using WorldToScreenFn = std::function<std::optional<Vector3>(const Vector3& world)>;
  void SetWorldToScreen(WorldToScreenFn fn) { worldToScreen_ = std::move(fn); }
  std::optional<Vector3> WorldToScreenPoint(const Vector3& world) const;
  // A 3D world point as a local point of `rect` (a node's anchored position under `rect` when its
  // anchors sit at rect's pivot); none when the point is behind the camera or no camera is set.
  std::optional<Vector2> WorldToLocalPointInRectangle(const RectTransform& rect, const Vector3& world) const;

  // Screen pixels and rect-local points, through the interface camera.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
  static Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // Where to tap a node: the screen pixel of its rect's centre.
  static Vector2 ScreenCenterOf(const RectTransform& rect);
  // Axis-aligned screen bounds of a rect.
  static Rect ScreenRectOf(const RectTransform& rect);

  // Canvases register themselves while enabled.
  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  std::vector<Canvas*> canvases() const;

  // Fits root canvases to the screen and runs the queued layouts (once a frame after LateUpdate,
  // and before the event system looks at a touch).
  void UpdateCanvases();
  void QueueLayoutRoot(RectTransform* root);
  bool rebuildingLayout() const { return rebuildingLayout_; }
  void SetRebuildingLayout(bool on) { rebuildingLayout_ = on; }

  // Every visible graphic in draw order: canvases by sorting order (ties in hierarchy order), and
  // inside a canvas parents before children, siblings in order. Hits go the opposite way.
  std::vector<UiDrawItem> BuildDrawList() const;

 private:
  WorldToScreenFn worldToScreen_;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<RectTransform>> layoutQueue_;
  bool rebuildingLayout_ = false;
  int hook_ = 0;
};

}  // namespace engine
