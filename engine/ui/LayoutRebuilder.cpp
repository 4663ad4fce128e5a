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

template <class I>
std::vector<I*> ActiveOn(const RectTransform& rect) {
  std::vector<I*> out;
  for (const auto& c : rect.gameObject()->components())
    if (c->IsAlive() && c->isActiveAndEnabled())
      if (auto* i = dynamic_cast<I*>(c.get())) out.push_back(i);
  return out;
}

float LayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
  float value = fallback;
  int best = std::numeric_limits<int>::min();
  for (ILayoutElement* e : ActiveOn<ILayoutElement>(rect)) {
    const int priority = e->layoutPriority();
    if (priority < best) continue;
    const float v = get(*e);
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
  const auto elements = ActiveOn<ILayoutElement>(rect);
  // Only elements inside a group (or with one of their own) matter; deeper roots rebuild alone.
  if (elements.empty() && !LayoutRebuilder::HasLayoutGroup(&rect)) return;
  for (Transform* child : rect.children())
    if (auto* r = dynamic_cast<RectTransform*>(child); r && r->gameObject()->activeInHierarchy()) Calculate(*r, axis);
  for (ILayoutElement* e : ActiveOn<ILayoutElement>(rect)) {
    if (axis == Axis::Horizontal)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

void Control(RectTransform& rect, Axis axis) {
  const auto controllers = ActiveOn<ILayoutController>(rect);
  if (controllers.empty()) return;
  auto apply = [axis](ILayoutController* c) {
    if (axis == Axis::Horizontal)
      c->SetLayoutHorizontal();
    else
      c->SetLayoutVertical();
  };
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (Transform* child : rect.children())
    if (auto* r = dynamic_cast<RectTransform*>(child); r && r->gameObject()->activeInHierarchy()) Control(*r, axis);
}

bool NeedsLayout(const RectTransform* r) {
  return r && (LayoutRebuilder::HasController(r) || !ActiveOn<ILayoutElement>(*r).empty());
}

}  // namespace

bool LayoutRebuilder::HasLayoutGroup(const RectTransform* rect) {
  return rect && rect->gameObject()->activeInHierarchy() && !ActiveOn<ILayoutGroup>(*rect).empty();
}

bool LayoutRebuilder::HasController(const RectTransform* rect) {
  return rect && rect->gameObject()->activeInHierarchy() && !ActiveOn<ILayoutController>(*rect).empty();
}

std::vector<RectTransform*> LayoutRebuilder::LayoutChildren(const RectTransform& rect) {
  std::vector<RectTransform*> out;
  for (Transform* child : rect.children()) {
    auto* r = dynamic_cast<RectTransform*>(child);
    if (!r || !r->gameObject()->activeInHierarchy()) continue;
    bool ignored = false;
    for (ILayoutIgnorer* i : ActiveOn<ILayoutIgnorer>(*r)) ignored = ignored || i->ignoreLayout();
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
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                                  : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root || !root->gameObject()->activeInHierarchy()) return;
  Engine* engine = Engine::TryCurrent();
  UiService* ui = engine ? &engine->Service<UiService>() : nullptr;
  const bool wasRebuilding = ui && ui->rebuildingLayout();
  if (ui) ui->SetRebuildingLayout(true);  // our own size changes must not queue us again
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
    if (auto* r = dynamic_cast<RectTransform*>(c)) stack.push_back(r);
  while (!stack.empty()) {
    RectTransform* r = stack.back();
    stack.pop_back();
    if (!r->gameObject()->activeInHierarchy()) continue;
    if (NeedsLayout(r) && !HasLayoutGroup(r->parentRect())) Rebuild(r);
    for (Transform* c : r->children())
      if (auto* cr = dynamic_cast<RectTransform*>(c)) stack.push_back(cr);
  }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->IsAlive()) return;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  UiService* ui = engine->FindService<UiService>();
  if (!ui || ui->rebuildingLayout()) return;
  RectTransform* root = rect;
  while (RectTransform* p = root->parentRect()) {
    if (!HasLayoutGroup(p)) break;
    root = p;
  }
  if (root == rect && !HasController(rect)) return;
  ui->QueueLayoutRoot(root);
}

}  // namespace engine
