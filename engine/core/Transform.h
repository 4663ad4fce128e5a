#pragma once
// Position, rotation and scale of a game object relative to its parent, and its ordered children.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform, void)
  static void Describe(TypeBuilder<Transform>& t);

  Transform() = default;
  ~Transform() override = default;

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::kUp);
  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);

  // The world pose's stamp: every change of a local pose or of a parent takes a new, larger stamp
  // from one clock, and this is the newest along the way to the root. While it stays the same, so
  // does the world pose (position, rotation and scale).
  uint64_t worldPoseStamp() const {
    uint64_t newest = poseStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) newest = newest > p->poseStamp_ ? newest : p->poseStamp_;
    return newest;
  }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // keepWorldPose: the object stays where it is in the world (its local pose is recomputed).
  void SetParent(Transform* parent, bool keepWorldPose = true);
  using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;
  const ChildList& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct path below this transform ("a/b/c"), inactive objects included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  // Path from the scene root ("Canvas/LevelUI/arrest").
  std::string Path() const;
  // Moves on whenever an object is renamed, moved to another parent or to another sibling place,
  // anywhere: while it stands still, a path below a transform keeps naming the object it found
  // (unless that one has been destroyed since), so what was found may be kept.
  static uint64_t hierarchyVersion() { return HierarchyClock(); }

  // While a template builds a tree, its root holds the per-node work that the whole tree does
  // once when it is done (the interface's layout marks): nodes under a held root skip it, and
  // OnTreeBuilt tells the finished tree.
  void SetBuildHold(bool on) { buildHold_ = on; }
  bool UnderBuildHold() const;
  // The tree below this transform was just built (default: tells the children).
  virtual void OnTreeBuilt();
  // Called on every node of a tree being built, parents first, once all its values are set and
  // before anything wakes: a node places itself against its parent's final size (rect transforms
  // skip that while their parent's values are still coming in).
  virtual void SettleAfterBuild() {}

 protected:
  // Called after the parent changed (rect transforms re-read their canvas).
  virtual void OnTransformParentChanged() {}
  // Called when the local pose changed.
  virtual void OnPoseChanged() {}

 private:
  friend class GameObject;
  friend class World;
  void CopyFrom(Transform& other);  // when a rect transform takes over
  void DetachChild(Transform* child);
  // Calls `f` with the list this transform is in: its parent's children or the scene roots.
  template <class F>
  decltype(auto) WithSiblings(F&& f) const;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  ChildList children_;
  static uint64_t& HierarchyClock() {
    static uint64_t clock = 1;
    return clock;
  }
  static void HierarchyChanged() { ++HierarchyClock(); }
  static uint64_t NextPoseStamp() {
    static uint64_t clock = 0;
    return ++clock;
  }
  void PoseChanged() {
    poseStamp_ = NextPoseStamp();
    OnPoseChanged();
  }
  uint64_t poseStamp_ = NextPoseStamp();
  bool buildHold_ = false;
};

}  // namespace engine
