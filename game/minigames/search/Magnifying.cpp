#include "game/minigames/search/Magnifying.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/ClickIsOverUI.h"
#include "game/level/scene/Map.h"

namespace game {

void Magnifying::Describe(engine::TypeBuilder<Magnifying>& t) {
  t.Field("left", &Magnifying::left)
      .Field("right", &Magnifying::right)
      .Field("top", &Magnifying::top)
      .Field("bottom", &Magnifying::bottom)
      .Field("cheakLeft", &Magnifying::cheakLeft)
      .Field("cheakRight", &Magnifying::cheakRight)
      .Field("cheakBottom", &Magnifying::cheakBottom)
      .Field("cheakTop", &Magnifying::cheakTop)
      .Field("lensCamera", &Magnifying::lensCamera)
      .Field("normalPos", &Magnifying::normalPos)
      .Field("IsChoose", &Magnifying::IsChoose);
}

ENGINE_STATIC(Magnifying::Inst);

namespace {

float X(const engine::Handle<engine::Transform>& t) { return t ? t->position().x : 0.0f; }
float Y(const engine::Handle<engine::Transform>& t) { return t ? t->position().y : 0.0f; }

}  // namespace

// The lens is active while the level is built, so that this runs; it then waits hidden.
void Magnifying::Awake() {
  Inst = this;
  const engine::Vector3 p = transform()->position();
  offTop = p.y - Y(top);
  offBottom = p.y - Y(bottom);
  offLeft = p.x - X(left);
  offRight = p.x - X(right);
  gameObject()->SetActive(false);
  normalPos = p;
}

void Magnifying::SetVisible(bool able) {
  Magnifying* lens = Inst.Get();
  if (!lens) return;
  lens->transform()->SetPosition(lens->normalPos);
  // A drag cut short by the lens going away does not carry over to its next showing.
  lens->IsChoose = false;
  lens->gameObject()->SetActive(able);
}

engine::Vector3 Magnifying::PointerOnDragPlane() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {0, 0, 0};
  const engine::Vector2 at = engine::Input::mousePosition();
  return cam->ScreenToWorldPoint({at.x, at.y, mZ});
}

void Magnifying::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press on the interface (a button, the help) is not a grab of the lens.
    if (ClickIsOverUI::IsPointerOverUIObject()) return;
    IsChoose = true;
    mZ = transform()->position().z - cam->transform()->position().z;
    upMiddlePos = cam->ViewportToWorldPoint({0.5f, 1, mZ});
    downMiddlePos = cam->ViewportToWorldPoint({0.5f, 0, mZ});
    leftMiddlePos = cam->ViewportToWorldPoint({0, 0.5f, mZ});
    rightMiddlePos = cam->ViewportToWorldPoint({1, 0.5f, mZ});
    mouseDown = PointerOnDragPlane();
  }
  if (IsChoose) {
    // Every frame of the drag tests the glass, also while the finger rests.
    mouseMove = PointerOnDragPlane();
    mouseChange = mouseMove - mouseDown;
    mouseChange.z = 0;
    transform()->SetPosition(transform()->position() + DragFactor * mouseChange);
    mouseDown = mouseMove;
    Cheak();
  }
  if (engine::Input::GetMouseButtonUp(0)) IsChoose = false;
}

void Magnifying::Cheak() {
  pos = transform()->position();
  // Each edge is judged where it was before any correction.
  if (Y(top) > upMiddlePos.y) pos.y = upMiddlePos.y + offTop;
  if (Y(bottom) < downMiddlePos.y) pos.y = downMiddlePos.y + offBottom;
  if (X(left) < leftMiddlePos.x) pos.x = leftMiddlePos.x + offLeft;
  if (X(right) > rightMiddlePos.x) pos.x = rightMiddlePos.x + offRight;
  transform()->SetPosition(pos);
  Map::CheakSearchItem(this);
}

void Magnifying::LateUpdate() { FitLensCamera(); }

// The lens camera stands where the main camera stands and looks through the middle of the glass,
// with the glass's angle of view, drawn into the glass's rectangle of the screen: the twin it
// draws lies over the driver (to within a few pixels at the edge of the glass).
void Magnifying::FitLensCamera() {
  engine::Camera* lens = lensCamera.Get();
  engine::Camera* cam = engine::Camera::main();
  if (!lens || !cam || lens == cam) return;
  const float z = transform()->position().z;
  const engine::Vector3 lowLeft{X(cheakLeft), Y(cheakBottom), z}, upRight{X(cheakRight), Y(cheakTop), z};
  const engine::Vector3 a = cam->WorldToViewportPoint(lowLeft), b = cam->WorldToViewportPoint(upRight);
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  lens->rect = {x0, y0, x1 - x0, y1 - y0};
  // The main camera's view through the glass: its centre ray and its height as an angle.
  const engine::Vector3 eye = cam->transform()->position();
  const engine::Vector3 centre = cam->ViewportToWorldPoint({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 1});
  const engine::Vector3 upper = cam->ViewportToWorldPoint({(x0 + x1) * 0.5f, y1, 1});
  const engine::Vector3 lower = cam->ViewportToWorldPoint({(x0 + x1) * 0.5f, y0, 1});
  const engine::Vector3 up = cam->transform()->rotation() * engine::Vector3(0, 1, 0);
  lens->transform()->SetPositionAndRotation(eye, engine::math::LookRotation(centre - eye, up));
  const engine::Vector3 t = glm::normalize(upper - eye), d = glm::normalize(lower - eye);
  lens->fieldOfView = std::acos(std::clamp(glm::dot(t, d), -1.0f, 1.0f)) * engine::math::kRad2Deg;
  lens->nearClipPlane = cam->nearClipPlane;
  lens->farClipPlane = cam->farClipPlane;
}

void Magnifying::OnDisable() { IsChoose = false; }

}  // namespace game
