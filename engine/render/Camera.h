#pragma once
// A view of the scene: perspective or orthographic, looking along its object's +Z, with the screen
// (or a normalized part of it) as its target. Screen pixels have their origin at the bottom left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
  ENGINE_COMPONENT(Camera, void)
  static void Describe(TypeBuilder<Camera>& t);

  // The enabled camera on the first object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera, lowest depth first.
  static std::vector<Camera*> allCameras();

  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Rect rect{0, 0, 1, 1};       // normalized part of the screen it draws into
  uint32_t cullingMask = 0xffffffffu;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // 0 follows the pixel rect; a positive value pins the aspect ratio.
  float aspectOverride = 0;

  float aspect() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  // World to camera space, with the camera's +Z kept as the view axis (left-handed throughout).
  Matrix4 worldToCameraMatrix() const;
  // Camera space to clip space with depth in -1..1, as OpenGL expects.
  Matrix4 projectionMatrix() const;
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // (x, y) in pixels and z the distance along the view axis, negative behind the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // The inverse: z is the distance along the view axis of the wanted point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the pixel, away from the camera.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ViewportPointToRay(const Vector2& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 ViewportToCamera(const Vector3& viewport) const;
};

}  // namespace engine
