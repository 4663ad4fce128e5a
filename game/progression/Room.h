#pragma once
// One room of the home: the day it opens, its lock cube, its furniture and which pads it offers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/core/DataHelp.h"

namespace game {

class HomeTool;
class HomeUnloackLogic;

class Room : public engine::Component {
 public:
  ENGINE_COMPONENT(Room, void)
  static void Describe(engine::TypeBuilder<Room>& t);

  static constexpr const char* kDayTipsKey = "@1074";

  int Id_ = 1;  // "Id" in templates (Object::Id() names the engine handle id)
  int NeedDay = 0;
  int MaxShowNumber = 2;
  engine::Handle<engine::GameObject> lockCube;
  engine::Handle<engine::TextMesh> unlockTips;
  engine::Handle<HomeUnloackLogic> UnloackLogic;

  DataHelp ToolUnlock{"ToolUnlock_1", ""};
  std::vector<int> toolUnlockList;
  std::vector<engine::Handle<HomeTool>> toolList;
  int MaxToolId = 0;
  std::vector<engine::Handle<HomeTool>> lockToolList;
  bool IsCheaked = false;

  void CheakRoomUnlock();
  void ShowHomeTool();
  void SetLockCubeVisible(bool able);
  bool ToolIsUnLock(int id) const;
  void ShowTool(int id);
  void HideTool(int id);
  void ShowLockHomeTool(int number, int index);
  int GetWaitUnlockHomeToolNumber() const;
  void StopAllMoneyTrigger();
  void AddUnLockTool(HomeTool* tool);

 protected:
  void Awake() override;

 private:
  HomeTool* GetHomeTool(int id) const;
};

}  // namespace game
