#pragma once
// The walkable home: its anchors, the rooms below it, the set of opened rooms and the coins that
// fly from the officer to a pad for each paid step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/DataHelp.h"
#include "game/core/ED_Void.h"
#include "game/core/GameObjectCache.h"

namespace game {

class Room;

class Home : public engine::Component {
 public:
  ENGINE_COMPONENT(Home, void)
  static void Describe(engine::TypeBuilder<Home>& t);

  static engine::Handle<Home> Inst;
  static DataHelp roomUnlock;

  static constexpr const char* kCostSound = "Common:CostMoney";
  static constexpr float kCoinStepTime = 0.1f;
  // Made with the home when it exists (the skin house belongs to the skin screens).
  static constexpr const char* kSkinHouse = "Home/skinhouse";

  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> rolePos;
  engine::Handle<engine::Transform> moneyItem;
  std::vector<engine::Handle<Room>> roomList;
  std::vector<int> roomUnlockList;  // in the order the rooms were opened
  std::shared_ptr<GameObjectCache> moneyEffect;

  static void ComeHome();
  static bool RoomIsUnlock(int id);
  static void RoomUnlock(int id);
  static void CameraReset(float time, ED_Void action);
  static void CreateMoneyEffect(engine::Transform* target);
  static void StopAllMoneyTrigger();

  // "1,3,2" <-> {1, 3, 2}; pieces that are not numbers are skipped.
  static std::vector<int> ParseIdSet(const std::string& text);
  static std::string JoinIdSet(const std::vector<int>& ids);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
