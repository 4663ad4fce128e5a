#pragma once
// The transform of an interface node: a rectangle placed relative to its parent's rectangle.
//
// The anchors (min, max, 0..1 of the parent's rect) give the reference area; the pivot (0..1 of
// the node's own rect) is the point that sits at the anchored position from the anchors' reference
// point; the size is the parent's size times (anchorMax - anchorMin) plus sizeDelta. The anchored
// position is the truth: changing anchors, pivot or the parent's size keeps it and moves the node,
// while setting the local or world position (a tween) rewrites it.
//
// Under a screen-space canvas, world positions are screen pixels (origin bottom-left) and world z
// is depth only; see UiService.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform, Transform)
  static void Describe(TypeBuilder<RectTransform>& t);

  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(const Vector2& v);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
  void SetAnchoredPosition3D(const Vector3& v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);

  // The node's rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const;
  // Sets the size on one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the node to one edge of the parent at `inset` from it with the given size (layout groups).
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // Corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // World position of a point given in the rect's 0..1 space ((0.5, 0.5) is the centre).
  Vector3 WorldPointOfNormalized(Vector2 normalized) const;

  // The parent as a rect transform, or null.
  RectTransform* parentRect() const;
  // `t` as a rect transform, or null (by its registered type: cheaper than a dynamic_cast).
  static RectTransform* Of(Transform* t);

  // What the components of this node's object are to automatic layout, found again only when
  // the object's component list changed. Whether each is active is asked at use.
  struct LayoutPart {
    Component* component = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
    bool group = false;           // a controller of its children
    bool selfController = false;  // a controller of its own rect
  };
  const std::vector<LayoutPart>& layoutParts() const;

  void OnTreeBuilt() override;
  void SettleAfterBuild() override;

 protected:
  void OnPoseChanged() override;
  void OnTransformParentChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Writes the local position from the anchored position.
  void ApplyAnchoredPosition();
  // The parent's rect changed: move, and resize when stretched.
  void OnParentRectChanged();
  // Own size or pivot changed: tell the children and the layout.
  void OnRectChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  Vector3 appliedLocal_{0, 0, 0};  // local position last written or read by this class
  bool placed_ = false;            // the anchored position has been taken from the pose once
  bool applying_ = false;
  // rect() as last worked out, for the parent it was worked out under; dropped by every change
  // of this node's anchors, pivot or size and of its parent's rect.
  mutable Rect rect_;
  mutable const Transform* rectParent_ = nullptr;
  mutable bool rectValid_ = false;
  mutable std::vector<LayoutPart> layoutParts_;
  mutable uint64_t layoutPartsVersion_ = 0;  // the object's component list they were read from
};

}  // namespace engine
