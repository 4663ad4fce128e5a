/*
 * Fits root canvases to the screen and answers which root, scale and sorting order apply to a
 * canvas. Being root is worked out by walking the parents on each call, so nothing here is cached
 * when a node moves in the tree. Enabling registers the canvas with UiService, fits it if it is
 * root, then queues its layout. FitToScreen writes the scale that scaleFactor later reads back
 * from the transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("worldCamera", &Canvas::worldCamera);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Awake() { gameObject()->UseTransform<RectTransform>(); }

void Canvas::OnEnable() {
  UiService& ui = Engine::Current().Service<UiService>();
  ui.RegisterCanvas(this);
  if (isRootCanvas()) FitToScreen(Engine::Current().screen());
  ui.QueueLayoutRoot(rectTransform());
}

void Canvas::OnDisable() {
  if (Engine* e = Engine::TryCurrent())
    if (UiService* ui = e->FindService<UiService>()) ui->UnregisterCanvas(this);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Overwritten on the way up, so the topmost canvas wins; the walk starts at this node, so a root
  // canvas finds itself.
  Canvas* root = nullptr;
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactorFor(Vector2 reference, float match, const ScreenState& screen) {
  if (reference.x <= 0 || reference.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float logW = std::log2(static_cast<float>(screen.width) / reference.x);
  const float logH = std::log2(static_cast<float>(screen.height) / reference.y);
  // Blending logs makes opposite ratios cancel: a 2160x960 screen against 1080x1920 gives logs 1
  // and -1, so a match of 0.5 yields 2^0 = 1, where a plain average of 2 and 0.5 would give 1.25.
  return std::exp2(logW + (logH - logW) * m);
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  return transform()->lossyScale().x;
}

int Canvas::effectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  // The nearest canvas above answers for itself, so the recursion ends at the first one that
  // overrides or is root.
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c->effectiveSortingOrder();
  return sortingOrder;
}

void Canvas::FitToScreen(const ScreenState& screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float scale = ScaleFactorFor(referenceResolution, matchWidthOrHeight, screen);
  const Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3(1);
  // Cancels the parent's scale: a factor of 1 under a parent scaled by 2 needs a local 0.5. A zero
  // axis can't be divided out and takes the factor as it is.
  const Vector3 local{parentScale.x != 0 ? scale / parentScale.x : scale, parentScale.y != 0 ? scale / parentScale.y : scale,
                      parentScale.z != 0 ? scale / parentScale.z : scale};
  if (rt->localScale() != local) rt->SetLocalScale(local);
  if (rt->rotation() != Quaternion(1, 0, 0, 0)) rt->SetRotation(Quaternion(1, 0, 0, 0));
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale must give the screen: 540x1200 at scale 0.5 becomes 1080x2400 canvas units.
  rt->SetSizeDelta({static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale});
  const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0};
  if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
  if (Engine* e = Engine::TryCurrent()) e->Service<UiService>().UpdateCanvases();
}

}  // namespace engine
