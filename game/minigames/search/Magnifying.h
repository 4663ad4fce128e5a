#pragma once
// The search lens: the player drags it over the driver, and whatever is hidden on the driver
// that stays under its glass long enough is found. It keeps itself inside the view, and its own
// camera draws the driver's x-ray twin (and what the twin carries) inside the glass only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace game {

class Magnifying : public engine::Component {
 public:
  ENGINE_COMPONENT(Magnifying, void)
  static void Describe(engine::TypeBuilder<Magnifying>& t);

  // The lens runs this many times as far as the finger.
  static constexpr float DragFactor = 1.5f;

  // The level's lens; a weak handle, so a later level without one finds none.
  static inline engine::Handle<Magnifying> Inst;

  // The lens's outer edge: what stays inside the view.
  engine::Handle<engine::Transform> left;
  engine::Handle<engine::Transform> right;
  engine::Handle<engine::Transform> top;
  engine::Handle<engine::Transform> bottom;
  // The glass: only their x (left, right) and y (top, bottom) count.
  engine::Handle<engine::Transform> cheakLeft;
  engine::Handle<engine::Transform> cheakRight;
  engine::Handle<engine::Transform> cheakBottom;
  engine::Handle<engine::Transform> cheakTop;
  // The camera that shows the x-ray twins through the glass (none: the glass shows nothing more).
  engine::Handle<engine::Camera> lensCamera;

  float offTop = 0, offBottom = 0, offLeft = 0, offRight = 0;
  engine::Vector3 normalPos{0, 0, 0};
  float mZ = 0;
  engine::Vector3 upMiddlePos{0, 0, 0}, downMiddlePos{0, 0, 0}, leftMiddlePos{0, 0, 0}, rightMiddlePos{0, 0, 0};
  bool IsChoose = false;
  engine::Vector3 mouseDown{0, 0, 0}, mouseMove{0, 0, 0}, mouseChange{0, 0, 0};
  engine::Vector3 pos{0, 0, 0};

  static void SetVisible(bool able);
  // Keeps the lens inside the view and tests the driver's hidden things against the glass.
  void Cheak();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Vector3 PointerOnDragPlane() const;
  void FitLensCamera();
};

}  // namespace game
