/*
 * Stores only the local pose and works out world values by walking up the parents on each call.
 * The world setters convert to local values and go through the local setters, which end in
 * PoseChanged. A node's parent_ and its entry in the parent's children, or in the world's roots,
 * describe the same link, so SetParent and CopyFrom change both together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& t) {
  t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  PoseChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  PoseChanged();
}
Vector3 Transform::localEulerAngles() const { return math::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(math::FromEuler(d)); }
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  PoseChanged();
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 m = math::TRS(localPosition_, localRotation_, localScale_);
  // Each parent is multiplied on the left, so the innermost pose applies first. A child at (1, 0,
  // 0) under an unrotated parent at (10, 0, 0) with scale 2 has its origin at (12, 0, 0).
  for (const Transform* p = parent_; p; p = p->parent_) m = math::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
  return m;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return glm::normalize(q);
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is the parent's times the local one, so the parent's inverse on the left leaves
  // the local part.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return math::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(math::FromEuler(d)); }

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies axis by axis and ignores rotations between the levels, so under turned parents with
  // uneven scale the result is only an approximation.
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // Both conversions depend on the parent's pose alone, so neither call disturbs the other's
  // result.
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * math::kForward; }
Vector3 Transform::right() const { return rotation() * math::kRight; }
Vector3 Transform::up() const { return rotation() * math::kUp; }

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  // A point this close gives no usable direction, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  // A local delta is turned but not scaled: a delta of length 1 moves one world unit whatever the
  // scale.
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
  const Quaternion r = math::FromEuler(e);
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::DetachChild(Transform* child) {
  // Trying the last child first spares the search and the shifting when children are removed from
  // the end.
  if (!children_.empty() && children_.back() == child) {
    children_.pop_back();
    return;
  }
  if (auto it = std::find(children_.begin(), children_.end(), child); it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // An object in the middle of the destroy step stays where it is, and none is put under one.
  if (gameObject()->destroying_ || (newParent && newParent->gameObject()->destroying_)) return;
  // A cycle here would keep every walk up the parents from ending.
  for (const Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // never a child of its own descendant
  // Read before the link changes, because these three walk the old parents.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  World& world = World::Current();
  if (parent_)
    parent_->DetachChild(this);
  else
    world.RemoveRoot(this);
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    world.AddRoot(this);
  gameObject()->UpdateActivity();

  if (keepWorldPose) {
    // Writes the fields directly instead of through the setters, so PoseChanged runs once, after
    // the whole move.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // A world scale of 6 under a parent scale of 2 becomes 3. An axis the parent scales to 0 gets
    // 0, which avoids dividing by zero.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  HierarchyChanged();
  OnTransformParentChanged();
  PoseChanged();
  gameObject()->RefreshActivity();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Picks the list this node stands in, the parent's children or the world's roots, so the sibling
// methods need no case for roots.
template <class F>
decltype(auto) Transform::WithSiblings(F&& f) const {
  if (parent_) return f(parent_->children_);
  return f(World::Current().MutableRoots());
}

int Transform::GetSiblingIndex() const {
  return WithSiblings([this](const auto& list) {
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
  });
}

void Transform::SetSiblingIndex(int index) {
  WithSiblings([this, index](auto& list) mutable {
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal: in a list of 4, SetAsLastSibling passes 4, three entries remain,
    // and the node goes in at 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    HierarchyChanged();
  });
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(WithSiblings([](const auto& list) { return static_cast<int>(list.size()); }));
}

// Each part of the path names a direct child, and the first live match is taken without going
// back. For "a/b" with two children named a, only the first is searched for b.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->IsAlive() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // The walk still stands on this node only when the path was empty, which counts as not found.
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A node counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

std::string Transform::Path() const {
  std::string path = gameObject()->name();
  for (const Transform* p = parent_; p; p = p->parent_) path = p->gameObject()->name() + "/" + path;
  return path;
}

bool Transform::UnderBuildHold() const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t->buildHold_) return true;
  return false;
}

void Transform::OnTreeBuilt() {
  for (Transform* c : children_) c->OnTreeBuilt();
}

// Takes over the other transform's place in the tree: its pose, its parent and its children, which
// are pointed at this one.
void Transform::CopyFrom(Transform& other) {
  buildHold_ = other.buildHold_;
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  parent_ = other.parent_;
  children_ = std::move(other.children_);
  for (Transform* c : children_) c->parent_ = this;
  poseStamp_ = NextPoseStamp();
  HierarchyChanged();
  // Needs parent_ already set, since that decides which list is searched. Replacing the entry in
  // place keeps the sibling order.
  WithSiblings([&](auto& list) { std::replace(list.begin(), list.end(), &other, this); });
  other.parent_ = nullptr;
}

}  // namespace engine
