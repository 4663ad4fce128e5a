/*
 * Registers enabled cameras with the render service and converts points between world, camera,
 * viewport and screen space. Viewport x and y run from 0 to 1 across the camera's pixel rect, and
 * z stays the distance along the view axis at each stage. Both directions between world and screen
 * pass through the viewport, so their formulas mirror each other and have to be changed together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("aspectOverride", &Camera::aspectOverride);
}

Camera* Camera::main() {
  for (Camera* c : RenderService::Get().cameras())
    if (c->gameObject()->tag() == "MainCamera") return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderService::Get().CamerasInDrawOrder(); }

void Camera::OnEnable() { RenderService::Get().AddCamera(this); }
void Camera::OnDisable() {
  // Disabling can come when no engine is current; the removal is then skipped.
  if (Engine::TryCurrent()) RenderService::Get().RemoveCamera(this);
}

Rect Camera::pixelRect() const {
  const ScreenState& s = Engine::Current().screen();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  // On a 1920 x 1080 screen, a rect of {0.5, 0, 0.5, 1} gives x 960, y 0, width 960 and height
  // 1080.
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  const Rect r = pixelRect();
  // A rect without height gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // Scale of the camera's object never squashes the view.
  const Transform* t = transform();
  return glm::inverse(math::TRS(t->position(), t->rotation(), Vector3(1)));
}

Matrix4 Camera::projectionMatrix() const {
  if (orthographic) {
    // Half sizes: an orthographicSize of 5 at aspect 2 shows a box 20 units wide and 10 high.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  // Works from camera space rather than through projectionMatrix, so the clip planes have no
  // effect and v.z comes back as a plain distance.
  const Vector3 v = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return {(v.x / w + 1) * 0.5f, (v.y / h + 1) * 0.5f, v.z};
  }
  const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // A point in the camera's plane has no image; keep the numbers finite.
  const float z = std::abs(v.z) < 1e-7f ? (v.z < 0 ? -1e-7f : 1e-7f) : v.z;
  // With a 90 degree field of view and aspect 1, x = 2 at z = 4 gives ndcX 0.5 and viewport x
  // 0.75. Behind the camera the negative z mirrors x and y, and the sign of the returned z is what
  // tells such a point apart.
  const float ndcX = v.x / (z * tanHalf * aspect());
  const float ndcY = v.y / (z * tanHalf);
  return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f, v.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& vp) const {
  const Rect r = pixelRect();
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& sp) const {
  const Rect r = pixelRect();
  return {r.width != 0 ? (sp.x - r.x) / r.width : 0, r.height != 0 ? (sp.y - r.y) / r.height : 0, sp.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Inverse of the viewport formulas in WorldToViewportPoint: at 90 degrees and aspect 1, viewport x
// 0.75 at depth 4 gives ndcX 0.5 and x = 2 again.
Vector3 Camera::ViewportToCamera(const Vector3& vp) const {
  const float ndcX = vp.x * 2 - 1, ndcY = vp.y * 2 - 1;
  if (orthographic) return {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, vp.z};
  const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  return {ndcX * vp.z * tanHalf * aspect(), ndcY * vp.z * tanHalf, vp.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
  const Transform* t = transform();
  // Uses position and rotation only, because worldToCameraMatrix leaves out scale too; applying
  // the scale here would break the round trip on a scaled object.
  return t->position() + t->rotation() * ViewportToCamera(vp);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& sp) const { return ViewportToWorldPoint(ScreenToViewportPoint(sp)); }

Ray Camera::ViewportPointToRay(const Vector2& vp) const {
  const Vector3 onNear = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
  // Orthographic rays run parallel to the forward axis, while perspective rays fan out from the
  // camera's position. The subtraction needs a near plane other than 0, or the direction has no
  // length.
  if (orthographic) return Ray(onNear, transform()->forward());
  return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector2& sp) const {
  // The 0 is only a filler, as ViewportPointToRay puts in the near distance itself.
  const Vector3 vp = ScreenToViewportPoint({sp.x, sp.y, 0});
  return ViewportPointToRay({vp.x, vp.y});
}

}  // namespace engine
