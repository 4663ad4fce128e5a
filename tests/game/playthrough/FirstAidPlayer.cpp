// First aid: the pointer swings over the dial, and the player taps whenever it passes through the
// green middle, until the bar is full and everybody celebrates.
#include <cmath>

#include "GamePlayers.h"
#include "game/minigames/aid/AidUI.h"

namespace {

using game::AidUI;

bool AidUp() { return AidUI::Inst && DayTest::Shown(AidUI::Inst->gameObject()); }

// The pointer's lean from upright as the dial shows it, -180 to 180 degrees.
float Lean() {
  const float z = AidUI::Inst->vqpointerTransform()->eulerAngles().z;
  return std::remainder(z, 360.0f);
}

bool PlayAid(DayTest& t) {
  const double end = t.Now() + 60;
  while (AidUp() && !t.Result() && t.Now() < end) {
    // The dial takes a tap again once the last word has gone and the bar is not full.
    const bool open = AidUI::Inst->CanClick && !DayTest::Shown(AidUI::Inst->vqnice()) &&
                      !DayTest::Shown(AidUI::Inst->vqperfect()) && !DayTest::Shown(AidUI::Inst->vqno());
    if (open && std::abs(Lean()) < 8) t.Tap(AidUI::Inst->vqclick());
    else t.Eng().Step();
  }
  return !AidUp() || t.Result() != nullptr;
}

const PlayerRegistration aid{{"first aid", AidUp, PlayAid}};

}  // namespace
