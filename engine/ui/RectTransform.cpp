/*
 * Places an interface node inside its parent's rectangle and keeps the anchored values, the local
 * position and the cached rectangle in step. A setter stores its value, drops the cache if the
 * rectangle depends on it, rewrites the local position if that depends on it, and reports a
 * changed rectangle through OnRectChanged, which walks down the children and marks the layout.
 * Moves from outside come the other way, through OnPoseChanged. The applying_ flag keeps the two
 * directions apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// Properties go through the setters, so a write also moves the node or drops its cached rect,
// which a plain field write would skip. The last two share one stored position; the 3D form adds
// the local z.
void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D);
}

// The type test comes before the static_cast and makes it valid: an exact match by pointer, a
// derived type through IsA. Null in gives null out.
RectTransform* RectTransform::Of(Transform* t) {
  static const TypeInfo* const rectType = &TypeRegistry::Info<RectTransform>();
  if (!t) return nullptr;
  const TypeInfo* type = t->typeOnObject();
  if (!type) type = t->Type();  // not on an object yet
  return type == rectType || (type && type->IsA(*rectType)) ? static_cast<RectTransform*>(t) : nullptr;
}

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

// With no parent, or a parent that is a plain transform, a default Rect stands in.
Rect RectTransform::ParentRect() const {
  if (const RectTransform* p = parentRect()) return p->rect();
  return {};
}

Vector2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

// Worked out on demand. With a parent 200 wide, anchors 0 to 1 and sizeDelta -20, the width is 200
// * 1 - 20 = 180, and a pivot of 0.5 puts x at -90. The parent is compared as well, so a read just
// after re-parenting does not return the size held under the old parent.
Rect RectTransform::rect() const {
  if (!rectValid_ || rectParent_ != parent()) {
    const Rect pr = ParentRect();
    const Vector2 s = Vector2(pr.width, pr.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    rectParent_ = parent();
    rectValid_ = true;
  }
  return rect_;
}

// The returned reference is to the member list, which a later call refills once the component
// version has moved on, so don't hold it across component changes.
const std::vector<RectTransform::LayoutPart>& RectTransform::layoutParts() const {
  const GameObject* go = gameObject();
  if (!go) {
    layoutParts_.clear();
    return layoutParts_;
  }
  if (layoutPartsVersion_ != go->componentsVersion()) {
    layoutParts_.clear();
    for (const auto& c : go->components()) {
      LayoutPart part;
      part.component = c.get();
      part.element = dynamic_cast<ILayoutElement*>(c.get());
      part.controller = dynamic_cast<ILayoutController*>(c.get());
      part.ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
      part.group = dynamic_cast<ILayoutGroup*>(c.get()) != nullptr;
      part.selfController = dynamic_cast<ILayoutSelfController*>(c.get()) != nullptr;
      if (part.element || part.controller || part.ignorer) layoutParts_.push_back(part);
    }
    layoutPartsVersion_ = go->componentsVersion();
  }
  return layoutParts_;
}

void RectTransform::OnTreeBuilt() { LayoutRebuilder::MarkBuiltTree(this); }

// Reads the parent's rect, so the parent must have settled first. It neither tells the children
// nor marks the layout; OnTreeBuilt queues the whole tree.
void RectTransform::SettleAfterBuild() {
  rectValid_ = false;
  ApplyAnchoredPosition();
}

// The pivot picks the point between the anchors. For a parent rect from x -100 to 100 and anchors
// 0 to 1, a pivot of 0.5 gives 0 and a pivot of 0 gives -100.
Vector2 RectTransform::AnchorReference() const {
  const Rect pr = ParentRect();
  const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return Vector2(pr.x, pr.y) + Vector2(pr.width, pr.height) * anchor;
}

void RectTransform::ApplyAnchoredPosition() {
  const Vector2 p = AnchorReference() + anchoredPosition_;
  // Recorded before the write, so OnTransformParentChanged can later tell whether the local
  // position is still the one set here. The local z is kept.
  appliedLocal_ = {p.x, p.y, localPosition().z};
  placed_ = true;
  if (appliedLocal_ == localPosition()) return;
  // SetLocalPosition can lead back into OnPoseChanged; the flag stops it from deriving the
  // anchored position again from this very write.
  applying_ = true;
  SetLocalPosition(appliedLocal_);
  applying_ = false;
}

void RectTransform::OnPoseChanged() {
  if (applying_) return;
  // Someone moved the node (a tween, a world position set): the anchored position follows.
  anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
  appliedLocal_ = localPosition();
  placed_ = true;
}

void RectTransform::OnTransformParentChanged() {
  if (!placed_) {
    // Taking over from a plain transform: its local position becomes the anchored position, so a
    // fresh node sits at its anchors whatever the parent's pivot.
    anchoredPosition_ = Vector2(localPosition());
    ApplyAnchoredPosition();
  } else if (localPosition() == appliedLocal_) {
    // Re-parented keeping the local placement: keep the rect values, as a template's node would.
    ApplyAnchoredPosition();
  } else {
    OnPoseChanged();  // re-parented keeping the world pose
  }
  LayoutRebuilder::MarkLayoutForRebuild(this);
  // Children are placed from this rect, which may have a new size under the new parent.
  OnRectChanged();
}

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(this); }
void RectTransform::OnDisable() {
  // The layout group above must close the gap this node leaves.
  if (RectTransform* p = parentRect()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  rectValid_ = false;
  ApplyAnchoredPosition();
  OnRectChanged();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  rectValid_ = false;
  ApplyAnchoredPosition();
  OnRectChanged();
}
// The size stays the same, but the rect's origin shifts with the pivot, and the children are
// placed from that origin.
void RectTransform::SetPivot(const Vector2& v) {
  if (v == pivot_) return;
  pivot_ = v;
  rectValid_ = false;
  ApplyAnchoredPosition();
  OnRectChanged();
}
// A pure move: the rect stays as it was, so children and layout are not told.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
  anchoredPosition_ = v;
  ApplyAnchoredPosition();
}
// Writes the position itself because ApplyAnchoredPosition would keep the old z.
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  anchoredPosition_ = Vector2(v);
  const Vector2 p = AnchorReference() + anchoredPosition_;
  appliedLocal_ = {p.x, p.y, v.z};
  placed_ = true;
  applying_ = true;
  SetLocalPosition(appliedLocal_);
  applying_ = false;
}
// The node's own size plays no part in AnchorReference, so the local position needs no rewrite.
void RectTransform::SetSizeDelta(const Vector2& v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  rectValid_ = false;
  OnRectChanged();
}

// Solves the size formula for sizeDelta: a size of 250 in a parent 300 wide with anchors 0 to 1
// stores -50. With both anchors at one point it stores the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  const int i = static_cast<int>(axis);
  const Rect pr = ParentRect();
  const float parentSize = i == 0 ? pr.width : pr.height;
  Vector2 d = sizeDelta_;
  d[i] = s - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

// Both anchors on the axis collapse onto the chosen edge; the other axis is left alone. With inset
// 10, size 40 and pivot 0.5, the position is 10 + 20 = 30 from the left or bottom edge, and -10 -
// 20 = -30 from the right or top.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float s) {
  const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = farEdge ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, d = sizeDelta_, pos = anchoredPosition_;
  aMin[i] = anchor;
  aMax[i] = anchor;
  d[i] = s;
  pos[i] = farEdge ? -inset - s * (1.0f - pivot_[i]) : inset + s * pivot_[i];
  const bool resized = d != sizeDelta_ || aMin != anchorMin_ || aMax != anchorMax_;
  // Fields are set together rather than through the setters, so children and layout hear of one
  // finished change instead of several partial ones.
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  sizeDelta_ = d;
  anchoredPosition_ = pos;
  if (resized) rectValid_ = false;
  ApplyAnchoredPosition();
  if (resized) OnRectChanged();
}

void RectTransform::OnParentRectChanged() {
  rectValid_ = false;
  ApplyAnchoredPosition();
  // With anchors at one point the size is sizeDelta alone, so the walk down stops here; a
  // stretched node passes the change on to its own children.
  if (anchorMin_ != anchorMax_) OnRectChanged();
}

void RectTransform::OnRectChanged() {
  rectValid_ = false;
  // A tree being built settles once, top down, when all its values are in (SettleAfterBuild).
  if (UnderBuildHold()) return;
  for (Transform* child : children())
    if (RectTransform* r = Of(child)) r->OnParentRectChanged();
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
          Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4 m = localToWorldMatrix();
  // The w of 1 makes the matrix's translation count.
  for (auto& c : corners) c = Vector3(m * Vector4(c, 1.0f));
  return corners;
}

// Values outside 0..1 give points beyond the rect. In a 100 by 50 rect with a centred pivot, (1,
// 0.5) is local (50, 0).
Vector3 RectTransform::WorldPointOfNormalized(Vector2 n) const {
  const Rect r = rect();
  return TransformPoint(Vector3(r.x + r.width * n.x, r.y + r.height * n.y, 0));
}

}  // namespace engine
