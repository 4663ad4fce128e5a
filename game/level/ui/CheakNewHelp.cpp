#include "game/level/ui/CheakNewHelp.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/core/DataHelp.h"
#include "game/core/GameManger.h"
#include "game/level/ui/NewHelp.h"

namespace game {

void CheakNewHelp::Describe(engine::TypeBuilder<CheakNewHelp>& t) {
  t.Field("NeedLevelID", &CheakNewHelp::NeedLevelID)
      .Field("helpSign", &CheakNewHelp::helpSign)
      // "type" names the component itself in a template, so the control's kind goes by another name.
      .Field("controlType", &CheakNewHelp::type)
      .Field("moveType", &CheakNewHelp::moveType)
      .Field("delayTime", &CheakNewHelp::delayTime)
      .Field("offPos", &CheakNewHelp::offPos)
      .Field("TopGo", &CheakNewHelp::TopGo)
      .Field("Next", &CheakNewHelp::Next)
      .Field("actionValue", &CheakNewHelp::actionValue);
}

namespace {
bool StepDone(int sign) { return DataHelp(NewHelp::USERKEY + std::to_string(sign), 0).GetInt() != 0; }
}  // namespace

bool CheakNewHelp::CheakLastSign() const { return helpSign == 2 || helpSign == 4 || helpSign == 6 || helpSign == 8; }

void CheakNewHelp::Start() {
  if (NeedLevelID != GameManger::LevelId) return;
  // The even steps are the second half of a pair: they only run once the first half is done.
  if (CheakLastSign() && !StepDone(helpSign - 1)) return;
  if (!StepDone(helpSign)) NewHelp::SetFinger(this);
}

}  // namespace game
