#pragma once
// One number wheel of a code case: dragged up or down it turns about its own z axis (a drag over
// the whole screen height turns it twice), digit d sitting at 36 d degrees. The digit it shows is
// lit, its mark tells right from wrong, and a release snaps it onto that digit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class CodeCase;

class KeyBoard : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(KeyBoard, void)
  static void Describe(engine::TypeBuilder<KeyBoard>& t);

  static constexpr int kDigits = 10;
  static constexpr float kDigitAngle = 36;
  // Degrees a drag over the whole screen height turns the wheel.
  static constexpr float kDragTurn = 720;
  // No digit: the wheel has not been read yet, so its first reading always sets meshes and marks.
  static constexpr int kNoNumber = -1;

  engine::Handle<engine::Transform> button;
  engine::Handle<engine::Transform> buttonGreen;
  engine::Handle<engine::GameObject> close;
  engine::Handle<engine::GameObject> open;

  void SetRightNumber(CodeCase* codeCase, int index, int value);
  int GetNumber();
  bool CheakResult() const;
  // Ends a drag under way and locks the wheel: a solved code is opened once.
  void SetFinish();
  void SetUINumber();

  // The digit an angle about z shows (0 to 360 degrees).
  static int DigitAt(float z);

  int RightNumber() const { return RightNumber_; }
  int LastNumber() const { return lastNumber; }
  bool Locked() const { return IsLock; }

  void OnMouseDown() override;
  void OnMouseUp() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Shown(const std::vector<engine::Handle<engine::MeshRenderer>>& list, int digit, bool able);

  std::vector<engine::Handle<engine::MeshRenderer>> numberList;
  std::vector<engine::Handle<engine::MeshRenderer>> numberGreenList;
  engine::Handle<CodeCase> codeCase;
  int index = 0;
  int lastNumber = kNoNumber;
  int RightNumber_ = 1;
  bool IsMouseDown = false;
  bool IsLock = false;
  float mouseDownY = 0;
  float mouseY = 0;
  engine::Vector3 rotation{0, 0, 0};
};

}  // namespace game
