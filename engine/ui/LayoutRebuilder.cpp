/*
 * Runs automatic layout over a tree of rect transforms and decides which root must be laid out
 * again after a change. Rebuild measures widths from the leaves up (Calculate), applies them from
 * the root down (Control), then repeats both for heights; layout groups call back into the size
 * queries and LayoutChildren during those passes. Changes take another path: the Mark methods
 * climb to the outermost enclosing layout and queue it with UiService. That service's rebuilding
 * flag links the two, as marks raised while it is set are dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine {

namespace {

// Liveness is tested first, so a destroyed component is not asked for its state.
bool Active(const RectTransform::LayoutPart& p) { return p.component->IsAlive() && p.component->isActiveAndEnabled(); }

// The active parts of one role, copied: their callbacks may change the object.
std::vector<ILayoutElement*> ActiveElements(const RectTransform& rect) {
  std::vector<ILayoutElement*> out;
  for (const auto& p : rect.layoutParts())
    if (p.element && Active(p)) out.push_back(p.element);
  return out;
}

std::vector<ILayoutController*> ActiveControllers(const RectTransform& rect, bool selfControllers) {
  std::vector<ILayoutController*> out;
  for (const auto& p : rect.layoutParts())
    if (p.controller && p.selfController == selfControllers && Active(p)) out.push_back(p.controller);
  return out;
}

bool HasActive(const RectTransform& rect, bool RectTransform::LayoutPart::*role) {
  for (const auto& p : rect.layoutParts())
    if (p.*role && Active(p)) return true;
  return false;
}

bool HasActiveElement(const RectTransform& rect) {
  for (const auto& p : rect.layoutParts())
    if (p.element && Active(p)) return true;
  return false;
}

// Resolves one size among the node's active elements, whatever their order; fallback stands if
// none has an opinion.
float LayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
  float value = fallback;
  int best = std::numeric_limits<int>::min();
  for (ILayoutElement* e : ActiveElements(rect)) {
    const int priority = e->layoutPriority();
    if (priority < best) continue;
    const float v = get(*e);
    // Skipped before best is raised, so a high-priority element without an opinion does not hide a
    // lower one: -1 at priority 1 and 40 at priority 0 give 40.
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

void Calculate(RectTransform& rect, Axis axis) {
  // Only elements inside a group (or with one of their own) matter; deeper roots rebuild alone.
  if (!HasActiveElement(rect) && !LayoutRebuilder::HasLayoutGroup(&rect)) return;
  // Children go first because a group's own calculation reads the sizes they have just computed.
  for (Transform* child : rect.children())
    if (auto* r = RectTransform::Of(child); r && r->gameObject()->activeInHierarchy()) Calculate(*r, axis);
  for (ILayoutElement* e : ActiveElements(rect)) {
    if (axis == Axis::Horizontal)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

void Control(RectTransform& rect, Axis axis) {
  // Self controllers (fitters) first, then the groups.
  const auto selfControllers = ActiveControllers(rect, true);
  const auto controllers = ActiveControllers(rect, false);
  // The descent ends at a node without controllers, so layouts beneath it are not reached from
  // here; ForceRebuildLayoutImmediate looks for those.
  if (selfControllers.empty() && controllers.empty()) return;
  auto apply = [axis](ILayoutController* c) {
    if (axis == Axis::Horizontal)
      c->SetLayoutHorizontal();
    else
      c->SetLayoutVertical();
  };
  // A fitter changes the node's own rect, which the groups then divide among the children, and the
  // children in turn need their final size before they lay out their own.
  for (ILayoutController* c : selfControllers) apply(c);
  for (ILayoutController* c : controllers) apply(c);
  for (Transform* child : rect.children())
    if (auto* r = RectTransform::Of(child); r && r->gameObject()->activeInHierarchy()) Control(*r, axis);
}

// An element without a controller counts too, since it may have sizes to calculate.
bool NeedsLayout(const RectTransform* r) {
  return r && (LayoutRebuilder::HasController(r) || HasActiveElement(*r));
}

}  // namespace

bool LayoutRebuilder::HasLayoutGroup(const RectTransform* rect) {
  return rect && rect->gameObject()->activeInHierarchy() && HasActive(*rect, &RectTransform::LayoutPart::group);
}

bool LayoutRebuilder::HasController(const RectTransform* rect) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
  for (const auto& p : rect->layoutParts())
    if (p.controller && Active(p)) return true;
  return false;
}

std::vector<RectTransform*> LayoutRebuilder::LayoutChildren(const RectTransform& rect) {
  std::vector<RectTransform*> out;
  for (Transform* child : rect.children()) {
    auto* r = RectTransform::Of(child);
    if (!r || !r->gameObject()->activeInHierarchy()) continue;
    bool ignored = false;
    // One active ignorer is enough to take the child out; a disabled one has no say.
    for (const auto& p : r->layoutParts())
      if (p.ignorer && Active(p)) ignored = ignored || p.ignorer->ignoreLayout();
    if (!ignored) out.push_back(r);
  }
  return out;
}

float LayoutRebuilder::GetMinSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                                  : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutRebuilder::GetPreferredSize(const RectTransform& rect, Axis axis) {
  const float pref = axis == Axis::Horizontal
                         ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                         : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // Preferred is never below the minimum: min 60 with preferred 40 reports 60.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                                  : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root || !root->gameObject()->activeInHierarchy()) return;
  Engine* engine = Engine::TryCurrent();
  // Without an engine the layout still runs; there is just no queue to guard.
  UiService* ui = engine ? &engine->Service<UiService>() : nullptr;
  // The earlier state is put back at the end, so a rebuild started inside another does not reopen
  // the queue while the outer one is still running.
  const bool wasRebuilding = ui && ui->rebuildingLayout();
  if (ui) ui->SetRebuildingLayout(true);  // our own size changes must not queue us again
  // Widths are applied before heights are measured, because wrapped text needs its final width to
  // know its height.
  Calculate(*root, Axis::Horizontal);
  Control(*root, Axis::Horizontal);
  Calculate(*root, Axis::Vertical);
  Control(*root, Axis::Vertical);
  if (ui) ui->SetRebuildingLayout(wasRebuilding);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  Rebuild(rect);
  // Layouts below that the pass above did not reach (a fitter under a plain node).
  std::vector<RectTransform*> stack;
  for (Transform* c : rect->children())
    if (auto* r = RectTransform::Of(c)) stack.push_back(r);
  while (!stack.empty()) {
    RectTransform* r = stack.back();
    stack.pop_back();
    // Skips the whole subtree, as its children are not pushed.
    if (!r->gameObject()->activeInHierarchy()) continue;
    // Under a parent with an active group the node was already covered by that parent's rebuild.
    // Nodes are handled before their children are pushed, so outer layouts settle before inner
    // ones.
    if (NeedsLayout(r) && !HasLayoutGroup(r->parentRect())) Rebuild(r);
    for (Transform* c : r->children())
      if (auto* cr = RectTransform::Of(c)) stack.push_back(cr);
  }
}

namespace {

// The interface service that may take a layout mark for this node now, or none (no engine, a node
// of a tree being built, or a rebuild already running).
UiService* MarkingService(RectTransform* rect) {
  if (!rect || !rect->IsAlive() || rect->UnderBuildHold()) return nullptr;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  UiService* ui = engine->FindService<UiService>();
  return ui && !ui->rebuildingLayout() ? ui : nullptr;
}

// The highest ancestor reached through parents that lay out their children.
RectTransform* LayoutRootOf(RectTransform* rect) {
  // For a text in a row, in a column, in a plain panel, this climbs to the column and stops there,
  // since the panel has no group. A node with no group above it is its own root.
  RectTransform* root = rect;
  while (RectTransform* p = root->parentRect()) {
    if (!LayoutRebuilder::HasLayoutGroup(p)) break;
    root = p;
  }
  return root;
}

}  // namespace

// Only queues; no size changes during the call. Null, destroyed or held nodes are ignored.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  // A node of a tree being built: the finished tree is marked once (MarkBuiltTree).
  UiService* ui = MarkingService(rect);
  if (!ui) return;
  RectTransform* root = LayoutRootOf(rect);
  // No group above and no controller here means nothing would react to the change.
  if (root == rect && !HasController(rect)) return;
  ui->QueueLayoutRoot(root);
}

// Leaves out the controller test made for single nodes, because the top of a built tree may be
// plain and still hold layouts further down.
void LayoutRebuilder::MarkBuiltTree(RectTransform* rect) {
  UiService* ui = MarkingService(rect);
  if (!ui) return;
  // The queued root's rebuild reaches every layout below it.
  ui->QueueLayoutRoot(LayoutRootOf(rect));
}

}  // namespace engine
