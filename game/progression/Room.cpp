/*
 * Settles whether a room of the home is open and which of its tools stand unlocked or on offer.
 * Awake loads the saved ids of unlocked tools and gathers the tools below the room, so it has to
 * run first. CheakRoomUnlock then tests the day and the saved state, and an open room goes on to
 * ShowHomeTool, directly or through its UnloackLogic. ShowHomeTool sorts the rest by price for
 * ShowLockHomeTool to hand out.
 */
#include "game/progression/Room.h"

#include <algorithm>

#include "game/core/Common.h"
#include "game/core/GameManger.h"
#include "game/progression/Home.h"
#include "game/progression/HomeMoneyProgress.h"
#include "game/progression/HomeTool.h"
#include "game/progression/HomeUnloackLogic.h"
#include "game/sdk/QuorvaneHelper.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Room::Describe(engine::TypeBuilder<Room>& t) {
  t.Field("Id", &Room::Id_)
      .Field("NeedDay", &Room::NeedDay)
      .Field("MaxShowNumber", &Room::MaxShowNumber)
      .Field("lockCube", &Room::lockCube)
      .Field("unlockTips", &Room::unlockTips)
      .Field("UnloackLogic", &Room::UnloackLogic);
}

void Room::Awake() {
  if (engine::TextMesh* tips = unlockTips.Get(); tips && NeedDay != 0)
    tips->text = Common::GetString(kDayTipsKey, NeedDay);
  // The id is part of the save key, so room 3 reads and writes "ToolUnlock_3" and rooms don't mix
  // their lists.
  ToolUnlock = DataHelp("ToolUnlock_" + std::to_string(Id_), "");
  toolUnlockList = Home::ParseIdSet(ToolUnlock.GetString());
  toolList.clear();
  MaxToolId = 0;
  for (HomeTool* tool : gameObject()->GetComponentsInChildren<HomeTool>(true)) {
    toolList.emplace_back(tool);
    tool->SetRoomId(this);
    MaxToolId = std::max(MaxToolId, tool->Id_);
  }
}

// IsCheaked is set just on the paths that open the room. With NeedDay 3, a call on day 2 shows the
// cube and leaves the flag false, so a later call tests the day again.
void Room::CheakRoomUnlock() {
  if (IsCheaked) return;
  if (NeedDay == 0 || !lockCube) {
    IsCheaked = true;
    ShowHomeTool();
    return;
  }
  if (Home::RoomIsUnlock(Id_)) {
    IsCheaked = true;
    if (HomeUnloackLogic* logic = UnloackLogic.Get())
      logic->FastDoLogic(this);
    else
      ShowHomeTool();
    return;
  }
  if (GameManger::GetDay() < NeedDay) {
    SetLockCubeVisible(true);
    return;
  }
  QuorvaneHelper::RoomUnlock(Id_);
  // Set before DoLogic runs, so a call arriving from inside the opening sequence returns at once.
  IsCheaked = true;
  Home::RoomUnlock(Id_);
  if (HomeUnloackLogic* logic = UnloackLogic.Get()) {
    logic->DoLogic(this);
  } else {
    // A room without an opening sequence simply opens.
    SetLockCubeVisible(false);
    ShowHomeTool();
  }
}

void Room::ShowHomeTool() {
  lockToolList.clear();
  for (int id = 1; id <= MaxToolId; ++id) {
    if (ToolIsUnLock(id)) {
      ShowTool(id);
    } else if (HomeTool* tool = GetHomeTool(id)) {
      lockToolList.emplace_back(tool);
    }
  }
  for (int id : toolUnlockList)
    if (HomeTool* tool = GetHomeTool(id)) tool->HideNeed();
  // Equal prices keep id order: ids 1, 2, 3 at 300, 100, 100 are offered as 2, 3, 1.
  std::stable_sort(lockToolList.begin(), lockToolList.end(), [](const auto& a, const auto& b) {
    return a.Get() && b.Get() && a->CostMoney < b->CostMoney;
  });
  ShowLockHomeTool(MaxShowNumber, 0);
}

void Room::SetLockCubeVisible(bool able) {
  if (engine::GameObject* cube = lockCube.Get()) cube->SetActive(able);
}

bool Room::ToolIsUnLock(int id) const {
  return std::find(toolUnlockList.begin(), toolUnlockList.end(), id) != toolUnlockList.end();
}

void Room::ShowTool(int id) {
  if (HomeTool* tool = GetHomeTool(id)) tool->UnLockShow();
}

void Room::HideTool(int id) {
  if (HomeTool* tool = GetHomeTool(id)) tool->Hide();
}

HomeTool* Room::GetHomeTool(int id) const {
  for (const auto& t : toolList)
    if (HomeTool* tool = t.Get(); tool && tool->Id_ == id) return tool;
  return nullptr;
}

// Erasing moves the next tool into the same index, so index advances just past tools that refuse.
// With number 2 and four tools that have progress, the second refusing, the first and third are
// shown and the list keeps the second and fourth.
void Room::ShowLockHomeTool(int number, int index) {
  while (index < static_cast<int>(lockToolList.size()) && number >= 1 && !lockToolList.empty()) {
    HomeTool* tool = lockToolList[static_cast<size_t>(index)].Get();
    if (!tool) {
      lockToolList.erase(lockToolList.begin() + index);
      continue;
    }
    if (tool->CanShowLock()) {
      tool->LockShow();
      if (tool->progress) number -= 1;
      lockToolList.erase(lockToolList.begin() + index);
    } else {
      ++index;
    }
  }
}

int Room::GetWaitUnlockHomeToolNumber() const {
  int n = 0;
  for (const auto& t : toolList)
    if (HomeTool* tool = t.Get(); tool && tool->IsLockShow()) ++n;
  return n;
}

void Room::StopAllMoneyTrigger() {
  for (const auto& t : toolList)
    if (HomeTool* tool = t.Get()) tool->DoTriggerExitLogic();
}

// The id is saved at once; the tool's own display is left to the caller.
void Room::AddUnLockTool(HomeTool* tool) {
  if (!tool || ToolIsUnLock(tool->Id_)) return;
  toolUnlockList.push_back(tool->Id_);
  ToolUnlock.SetValue(Home::JoinIdSet(toolUnlockList));
}

}  // namespace game
