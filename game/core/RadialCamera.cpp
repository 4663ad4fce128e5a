/*
 * Runs one blur pulse per activation. Awake looks up the two components, and OnEnable depends on
 * those handles to set the camera and drive the blur.
 */
#include "game/core/RadialCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RadialBlur.h"
#include "game/core/Api.h"
#include "game/core/CameraManager.h"

namespace game {

void RadialCamera::Awake() {
  cam = gameObject()->GetComponent<engine::Camera>();
  rb = gameObject()->GetComponent<engine::RadialBlur>();
}

void RadialCamera::OnEnable() {
  if (engine::Camera* c = cam.Get()) {
    c->nearClipPlane = 0.1f;
    if (engine::Camera* main = CameraManager::GetCamera()) c->fieldOfView = main->fieldOfView;
  }
  auto write = Guard([this](float v) {
    if (engine::RadialBlur* blur = rb.Get()) blur->SetRadius(v);
  });
  // The return leg starts from the first leg's completion, so the two don't write the radius
  // together; the object goes off after about 1 s.
  Api::ValueToValue(0.0f, -0.5f, 0.75f, 0, write, Guard([this, write] {
    Api::ValueToValue(-0.5f, 0.0f, 0.25f, 0, write, Guard([this] { gameObject()->SetActive(false); }));
  }));
}

}  // namespace game
