/*
 * Turns vertical drags into wheel angles and angles into digits. OnMouseDown records the start,
 * Update turns the wheel and reports to the code screen, and OnMouseUp snaps it and asks the case
 * to check the whole code. GetNumber sits at the centre: it switches meshes and marks, and
 * CheakResult relies on those marks.
 */
#include "game/minigames/codecase/KeyBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/codecase/CodeCaseUI.h"

namespace game {

void KeyBoard::Describe(engine::TypeBuilder<KeyBoard>& t) {
  t.Field("button", &KeyBoard::button)
      .Field("buttonGreen", &KeyBoard::buttonGreen)
      .Field("close", &KeyBoard::close)
      .Field("open", &KeyBoard::open);
}

// Must come before the first reading: GetNumber sets the marks only when the digit changes, so a
// later value would leave them stale.
void KeyBoard::SetRightNumber(CodeCase* c, int i, int value) {
  codeCase = c;
  index = i;
  RightNumber_ = value;
}

void KeyBoard::Start() {
  // The plain digits are the active ones; the lit ones wait hidden.
  if (engine::Transform* b = button.Get())
    for (engine::MeshRenderer* r : b->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false))
      numberList.emplace_back(r);
  if (engine::Transform* g = buttonGreen.Get())
    for (engine::MeshRenderer* r : g->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
      numberGreenList.emplace_back(r);
  GetNumber();
}

int KeyBoard::DigitAt(float z) {
  z = std::fmod(z, 360.0f);
  if (z < 0) z += 360;
  // Half a step is added so that each digit owns 18 degrees to either side. 350 gives 368 / 36 =
  // 10.2, floored to 10, and the remainder below makes that 0.
  const int d = static_cast<int>(std::floor((z + kDigitAngle / 2) / kDigitAngle));
  return d % kDigits;
}

void KeyBoard::Shown(const std::vector<engine::Handle<engine::MeshRenderer>>& list, int digit, bool able) {
  // Also covers the first reading, when lastNumber is kNoNumber and there is no old digit to
  // restore.
  if (digit < 0 || digit >= static_cast<int>(list.size())) return;
  if (engine::MeshRenderer* r = list[static_cast<size_t>(digit)].Get()) r->gameObject()->SetActive(able);
}

int KeyBoard::GetNumber() {
  const int digit = DigitAt(transform()->localEulerAngles().z);
  if (digit == lastNumber) return digit;
  Shown(numberList, lastNumber, true);
  Shown(numberGreenList, lastNumber, false);
  Shown(numberList, digit, false);
  Shown(numberGreenList, digit, true);
  lastNumber = digit;
  const bool right = digit == RightNumber_;
  if (engine::GameObject* c = close.Get()) c->SetActive(!right);
  if (engine::GameObject* o = open.Get()) o->SetActive(right);
  return digit;
}

bool KeyBoard::CheakResult() const {
  engine::GameObject* o = open.Get();
  return o && o->activeSelf();
}

void KeyBoard::SetFinish() {
  IsMouseDown = false;
  IsLock = true;
}

void KeyBoard::SetUINumber() { CodeCaseUI::SetNumber(RightNumber_); }

void KeyBoard::OnMouseDown() {
  if (IsLock) return;
  IsMouseDown = true;
  rotation = transform()->localEulerAngles();
  mouseDownY = engine::Input::mousePosition().y;
  mouseY = mouseDownY;
}

void KeyBoard::Update() {
  if (!IsMouseDown || !engine::Input::GetMouseButton(0)) return;
  const float h = engine::Input::mousePosition().y;
  const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
  // 108 pixels on a 1080 high screen give 0.1 * 720 = 72 degrees, two digits on. The angle adds up
  // in `rotation` and is not read back from the transform.
  rotation.z += (h - mouseDownY) / height * kDragTurn;
  mouseDownY = h;
  mouseY = h;
  transform()->SetLocalEulerAngles(rotation);
  CodeCaseUI::SetResult(index, GetNumber());
}

void KeyBoard::OnMouseUp() {
  if (!IsMouseDown) return;
  IsMouseDown = false;
  // Read before the snap and before the case checks, so that this wheel's mark is up to date when
  // CodeCase::CheakResult looks at it.
  const int digit = GetNumber();
  transform()->SetLocalEulerAngles({rotation.x, rotation.y, kDigitAngle * static_cast<float>(digit)});
  if (CodeCase* c = codeCase.Get()) c->CheakResult();
  CodeCaseUI::SetResult(index, digit);
}

}  // namespace game
