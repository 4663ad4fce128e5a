// The code case: the code read off the screen's slots, each wheel dragged up or down the short way
// from the digit it shows to the slot's digit, until every slot is ticked and the case opens.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../cutgames/Swipes.h"
#include "GamePlayers.h"
#include "engine/core/Screen.h"
#include "game/level/scene/Trunk.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/codecase/CodeCaseUI.h"
#include "game/minigames/codecase/KeyBoard.h"

namespace {

using engine::Vector2;

// The digit a wheel shows lit, or -1.
int ShownDigit(game::KeyBoard* wheel) {
  if (!wheel || !wheel->buttonGreen) return -1;
  for (int d = 0; d < game::KeyBoard::kDigits; ++d)
    if (engine::Transform* n = wheel->buttonGreen->Find("n" + std::to_string(d)); n && n->gameObject()->activeSelf()) return d;
  return -1;
}

struct Slot {
  engine::GameObject* node;
  int digit;
  bool ticked;
};

// The slots of the code screen, left to right.
std::vector<Slot> SlotsShown() {
  std::vector<Slot> out;
  game::CodeCaseUI* ui = game::CodeCaseUI::Inst.Get();
  if (!ui || !ui->vqgroup()) return out;
  for (int i = 0; i < static_cast<int>(ui->vqgroupTransform()->childCount()); ++i) {
    engine::GameObject* slot = ui->vqgroupTransform()->GetChild(i)->gameObject();
    if (!DayTest::Shown(slot)) continue;
    engine::Transform* text = slot->transform()->Find("Text");
    engine::Transform* tick = slot->transform()->Find("gou");
    const std::string digits = text ? DayTest::TextOf(text->gameObject()) : "";
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) continue;
    out.push_back({slot, std::stoi(digits), tick && tick->gameObject()->activeSelf()});
  }
  std::sort(out.begin(), out.end(), [](const Slot& a, const Slot& b) { return cut_test::ScreenOf(a.node).x < cut_test::ScreenOf(b.node).x; });
  return out;
}

// The case's wheels, left to right as the camera shows them.
std::vector<game::KeyBoard*> WheelsShown() {
  std::vector<game::KeyBoard*> out;
  game::Trunk* trunk = game::Trunk::Inst.Get();
  game::CodeCase* c = trunk ? trunk->codecase.Get() : nullptr;
  if (!c) return out;
  for (const auto& k : c->keyList)
    if (k) out.push_back(k.Get());
  std::sort(out.begin(), out.end(), [](game::KeyBoard* a, game::KeyBoard* b) {
    return cut_test::ScreenOf(a->transform()->position()).x < cut_test::ScreenOf(b->transform()->position()).x;
  });
  return out;
}

// A finger on the wheel, drawn up (or down) far enough to bring `to` round from `from`.
void TurnWheel(DayTest& t, game::KeyBoard* wheel, int from, int to) {
  const float turn = std::fmod(game::KeyBoard::kDigitAngle * static_cast<float>(to - from) + 540.0f, 360.0f) - 180.0f;
  const float dy = turn / game::KeyBoard::kDragTurn * static_cast<float>(engine::Screen::height());
  const Vector2 at = cut_test::ScreenOf(wheel->transform()->position());
  t.Driver().Press(at);
  for (int i = 1; i <= 6; ++i) t.Driver().Move(at + Vector2{0, dy * static_cast<float>(i) / 6});
  t.Driver().Release(at + Vector2{0, dy});
}

bool Open() { return game::CodeCaseUI::Inst && DayTest::Shown(game::CodeCaseUI::Inst->gameObject()); }

bool PlayCodeCase(DayTest& t) {
  // The camera comes round to the lock first.
  t.Wait(game::CodeCase::kCameraTime + 0.1);
  for (int round = 0; round < 4 && Open(); ++round) {
    const std::vector<Slot> slots = SlotsShown();
    const std::vector<game::KeyBoard*> wheels = WheelsShown();
    if (slots.empty() || slots.size() != wheels.size()) {
      ADD_FAILURE() << "the code screen shows " << slots.size() << " digits for " << wheels.size() << " wheels";
      return false;
    }
    if (std::all_of(slots.begin(), slots.end(), [](const Slot& s) { return s.ticked; })) break;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].ticked) continue;
      const int shown = ShownDigit(wheels[i]);
      if (shown < 0) continue;
      TurnWheel(t, wheels[i], shown, slots[i].digit);
    }
    t.Wait(0.2);
  }
  // Solved, the case opens and the screen goes with the officer back at the trunk.
  return t.Until([] { return !Open(); }, 6);
}

const PlayerRegistration codeCase{{
    "code case",
    [] { return Open() && !game::GameResult::Inst; },
    PlayCodeCase,
}};

}  // namespace
