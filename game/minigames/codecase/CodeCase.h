#pragma once
// A code case lying in a trunk, with its number wheels. Shown, it lifts out of the trunk facing
// the officer and the code screen opens; when every wheel shows its digit at a release, the
// wheels lock, the officer steps back, the lid opens on what is inside (contraband goes to the
// level's pop-up, anything else passes the trunk check) and the case goes back in.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class Item;
class KeyBoard;

class CodeCase : public engine::Component {
 public:
  ENGINE_COMPONENT(CodeCase, void)
  static void Describe(engine::TypeBuilder<CodeCase>& t);

  static constexpr float kLiftTime = 0.5f;
  static constexpr float kCameraTime = 0.5f;
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kLidTime = 0.5f;
  static constexpr float kLidAngle = -50;
  static constexpr float kCheakFinishDelay = 0.5f;
  static constexpr float kGoBackDelay = 1.5f;
  static constexpr float kBackTime = 0.5f;
  static engine::Vector3 LiftedRotation() { return {90, 180, 0}; }

  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> itemGroup;
  engine::Handle<engine::Transform> bashou;
  engine::Handle<engine::Transform> gaizi;
  engine::Handle<engine::Transform> mimasuo;
  std::vector<engine::Handle<KeyBoard>> keyList;
  float OffY = 1;
  float OffZ = 1;

  void Show();
  void CheakResult();
  void Open();
  void CloseAndGoBack();

  Item* GetItem() const;
  // Whether every wheel showed its digit at a release (the wheels are locked from then on).
  bool Solved() const { return solved; }

  // What keeps a template's code cases from being played: each wheel needs ten plain and ten lit
  // digits, and each case an item inside.
  static std::vector<std::string> CheakCases(const engine::Template& tpl);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 rotaion{0, 0, 0};
  engine::Handle<Item> item;
  bool solved = false;
};

}  // namespace game
