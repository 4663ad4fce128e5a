#pragma once
// One piece of furniture: its model (hidden until bought), the pad it is bought on, its chain to
// a predecessor and how it pops in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Room;
class HomeMoneyProgress;
class HomeVideoProgress;

class HomeTool : public engine::Component {
 public:
  ENGINE_COMPONENT(HomeTool, void)
  static void Describe(engine::TypeBuilder<HomeTool>& t);

  enum class UnlcokEffect { normal = 0, wall = 1, floor = 2 };
  static constexpr float UnlockNormalTime = 0.5f;
  static constexpr float UnlockWallEffectTime = 1.0f;
  static constexpr float UnlockFloorEffectTime = 1.0f;

  engine::Handle<Room> room;
  int Id_ = 0;  // "Id" in templates (Object::Id() names the engine handle id)
  int NeedId = 0;
  bool IsHideNeedId = false;
  int CostMoney = 10;
  int iconId = 1;
  int nameKey = 1001;
  engine::Handle<engine::GameObject> item;
  engine::Handle<engine::GameObject> unlockHideItem;
  engine::Handle<HomeMoneyProgress> progress;
  engine::Handle<HomeVideoProgress> viodeProgress;
  UnlcokEffect unlockEffect = UnlcokEffect::normal;
  std::vector<engine::Handle<engine::GameObject>> smokeList;
  std::vector<engine::Handle<engine::GameObject>> starList;

  void SetRoomId(Room* owner);
  void Hide();
  void UnLockShow();
  void LockShow();
  bool IsLockShow() const;
  bool CanShowLock() const;
  void HideNeed();
  void DoUnLockEffect();
  void DoTriggerExitLogic();

 private:
  void PlaySmokeEffect();
  void PlayStarEffect();
  void NormalEffect();
  void WallEffect();
  void FloorEffect();
  // Grows the model along one axis (0 x, 1 y) from nothing back to its scale, then hides what it
  // replaces.
  void GrowAxis(int axis, float time);
};

}  // namespace game
