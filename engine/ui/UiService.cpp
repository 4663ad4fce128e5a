/*
 * Converts between screen, world and rect space, keeps the canvases and the layout queue, and
 * lists what to draw. Once a frame, in late update, root canvases are fitted to the screen and
 * then queued layouts are rebuilt. BuildDrawList reads the resulting tree: it sorts the canvases
 * that draw on their own and walks each one's nodes, gathering masks on the way down. World
 * positions of interface nodes count as screen pixels throughout.
 */
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiService::UiService() {
  // The event system runs as soon as there is an interface.
  (void)Engine::Current().Service<EventSystem>();
  hook_ = Engine::Current().AddHook(FramePhase::LateUpdate, [this] { UpdateCanvases(); });
}

UiService::~UiService() {
  // The engine may already be gone by now, and the hook with it.
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

UiService& UiService::Current() { return Engine::Current().Service<UiService>(); }

// Conversions ---------------------------------------------------------------------------------

std::optional<Vector3> UiService::WorldToScreenPoint(const Vector3& world) const {
  // Gives none until a projection function has been set.
  if (!worldToScreen_) return std::nullopt;
  return worldToScreen_(world);
}

std::optional<Vector2> UiService::WorldToLocalPointInRectangle(const RectTransform& rect, const Vector3& world) const {
  const auto screen = WorldToScreenPoint(world);
  if (!screen) return std::nullopt;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, Vector2(*screen), local)) return std::nullopt;
  return local;
}

std::optional<Vector3> UiService::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 s) {
  // The interface camera looks along +z at the pixel plane: intersect its ray with the rect's plane.
  const Vector3 p0 = rect.position();
  const Vector3 n = rect.rotation() * math::kForward;
  // The division by n.z below would blow up for a plane that runs along the view ray.
  if (std::abs(n.z) < 1e-6f) return std::nullopt;  // seen edge-on
  // Solves n · (p - p0) = 0 for z. For a rect at the origin turned so that n.x equals n.z, a point
  // at x = 10 gives z = -10.
  const float z = p0.z - (n.x * (s.x - p0.x) + n.y * (s.y - p0.y)) / n.z;
  return Vector3(s.x, s.y, z);
}

bool UiService::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 s, Vector2& local) {
  const auto world = ScreenPointToWorldPointInRectangle(rect, s);
  if (!world) return false;
  const Vector3 l = rect.InverseTransformPoint(*world);
  // Such a rect has no usable inverse; local is then left untouched.
  if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;  // a rect scaled to nothing
  local = Vector2(l);
  return true;
}

Vector2 UiService::LocalPointToScreenPoint(const RectTransform& rect, Vector2 local) {
  return Vector2(rect.TransformPoint(Vector3(local, 0)));
}

bool UiService::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 s) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, s, local) && rect.rect().Contains(local);
}

Vector2 UiService::ScreenCenterOf(const RectTransform& rect) { return Vector2(rect.WorldPointOfNormalized({0.5f, 0.5f})); }

// The upright box around the four corners, so for a rotated rect it is larger than the rect
// itself.
Rect UiService::ScreenRectOf(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  Vector2 lo(corners[0]), hi(corners[0]);
  for (const Vector3& c : corners) {
    lo = glm::min(lo, Vector2(c));
    hi = glm::max(hi, Vector2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Canvases and layout -------------------------------------------------------------------------

void UiService::RegisterCanvas(Canvas* canvas) {
  // A second registration changes nothing.
  for (const auto& h : canvases_)
    if (h.Get() == canvas) return;
  canvases_.emplace_back(canvas);
}

void UiService::UnregisterCanvas(Canvas* canvas) {
  // Handles whose canvas has been destroyed go out in the same pass.
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [canvas](const Handle<Canvas>& h) { return !h || h.Get() == canvas; }),
                  canvases_.end());
}

std::vector<Canvas*> UiService::canvases() const {
  std::vector<Canvas*> out;
  for (const auto& h : canvases_)
    if (Canvas* c = h.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// Keeps one entry per root, so asking for the same layout many times in a frame costs one rebuild
// per round.
void UiService::QueueLayoutRoot(RectTransform* root) {
  if (!root) return;
  // Roots destroyed since they were queued leave the queue here, so that instances made and
  // destroyed within one frame do not make every later call longer.
  bool queued = false;
  std::erase_if(layoutQueue_, [&](const Handle<RectTransform>& h) {
    RectTransform* r = h.Get();
    // The predicate also looks for the root, which saves a second pass over the queue.
    queued = queued || r == root;
    return r == nullptr;
  });
  if (!queued) layoutQueue_.emplace_back(root);
}

namespace {

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// Sibling indices from the scene root: orders nodes as the hierarchy lists them.
std::vector<int> HierarchyPath(const Transform* t) {
  // A node that is the third child of the first scene root gives {0, 2}. Collected from the node
  // upwards, then turned round so the root comes first.
  std::vector<int> path;
  for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void UiService::UpdateCanvases() {
  const ScreenState& screen = Engine::Current().screen();
  for (Canvas* c : canvases())
    if (c->isRootCanvas()) c->FitToScreen(screen);
  // Layouts may queue further layouts (a fitter inside a group's child); a few rounds settle them.
  for (int round = 0; round < 4 && !layoutQueue_.empty(); ++round) {
    // Taken out before rebuilding, so that roots queued during a rebuild land in a fresh queue for
    // the next round. What is still queued after the fourth round waits for the next update.
    auto queue = std::move(layoutQueue_);
    layoutQueue_.clear();
    std::vector<RectTransform*> roots;
    // Inactive roots are dropped, not kept for later.
    for (const auto& h : queue)
      if (RectTransform* r = h.Get(); r && r->gameObject()->activeInHierarchy()) roots.push_back(r);
    // Outer layouts first: inner ones then work with their final size.
    std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
    for (RectTransform* r : roots) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
  }
}

// Draw list -----------------------------------------------------------------------------------

namespace {

// What stays the same over one canvas group's walk: the output list and the canvas and order
// stamped on its items.
struct Walk {
  std::vector<UiDrawItem>* out;
  Canvas* canvas;
  int order;
};

// The masks in force at a node. Visit takes it by value, so what a node adds reaches its children
// but not its siblings.
struct ClipState {
  std::vector<Handle<RectTransform>> clippers;
  std::optional<Rect> clipRect;
  int stencil = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rects that do not meet give a size of 0 rather than a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Lists a node before its children, so children draw over their parent. An inactive node ends the
// walk for everything below it, which is why activeSelf is enough.
void Visit(const Walk& w, Transform* node, bool isGroupRoot, ClipState clip) {
  GameObject* go = node->gameObject();
  if (!go->activeSelf()) return;
  // A nested canvas with its own sorting is walked as a group of its own; entering it here would
  // list its nodes twice. The group's own root must not stop itself.
  if (!isGroupRoot)
    if (auto* nested = go->GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting) return;
  auto* rect = dynamic_cast<RectTransform*>(node);
  Graphic* graphic = go->GetComponent<Graphic>();
  Mask* mask = go->GetComponent<Mask>();
  // A mask needs an enabled graphic on the same node; without one it clips nothing.
  const bool masking = mask && mask->enabled() && graphic && graphic->enabled();
  if (graphic && graphic->enabled()) {
    const CanvasRenderer* cr = graphic->canvasRenderer();
    // A culled graphic only loses its own item; its children are still visited.
    if (!cr || !cr->cull) {
      UiDrawItem item;
      item.graphic = graphic;
      item.canvas = w.canvas;
      item.sortingOrder = w.order;
      item.color = graphic->drawColor();
      // Copied before this node's own masks are added below, so a mask graphic is not clipped by
      // itself.
      item.clippers = clip.clippers;
      item.clipRect = clip.clipRect;
      item.stencilDepth = clip.stencil;
      item.isMaskGraphic = masking;
      item.visible = !masking || mask->showMaskGraphic;
      w.out->push_back(std::move(item));
    }
  }
  // A stencil mask deepens the stencil and joins the clippers but leaves clipRect alone, as that
  // holds rect masks only.
  if (rect && masking) {
    clip.clippers.emplace_back(rect);
    ++clip.stencil;
  }
  if (auto* rm = go->GetComponent<RectMask2D>(); rect && rm && rm->enabled()) {
    clip.clippers.emplace_back(rect);
    const Rect r = UiService::ScreenRectOf(*rect);
    // Nested rect masks narrow each other: 0..100 and 50..150 along x leave 50..100.
    clip.clipRect = clip.clipRect ? Intersect(*clip.clipRect, r) : r;
  }
  for (Transform* child : node->children()) Visit(w, child, false, clip);
}

}  // namespace

// Sorting canvases may sit inside other canvases, yet each makes a separate group. Nested canvases
// without their own sorting are drawn as part of the group around them.
std::vector<UiDrawItem> UiService::BuildDrawList() const {
  struct Group {
    Canvas* canvas;
    int order;
    std::vector<int> path;
  };
  std::vector<Group> groups;
  for (Canvas* c : canvases())
    if (c->isRootCanvas() || c->overrideSorting) groups.push_back({c, c->effectiveSortingOrder(), HierarchyPath(c->transform())});
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    // Equal orders fall back to the place in the hierarchy, compared index by index: {0, 2} comes
    // before {1}, and a parent's {0} before its child's {0, 2}.
    return a.order != b.order ? a.order < b.order : a.path < b.path;
  });
  std::vector<UiDrawItem> out;
  // Each group starts with an empty clip state, so masks above a nested sorting canvas do not
  // reach into it.
  for (const Group& g : groups) Visit({&out, g.canvas, g.order}, g.canvas->transform(), true, {});
  return out;
}

}  // namespace engine
