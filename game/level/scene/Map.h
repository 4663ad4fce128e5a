#pragma once
// The scene controller of one checkpoint day: its car queue, decisions and money.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/scene/Map_CourtGameItem.h"
#include "game/level/scene/Peaple.h"

namespace game {

class Map : public engine::Component {
 public:
  ENGINE_COMPONENT(Map, void)
  static void Describe(engine::TypeBuilder<Map>& t) {
    t.Field("mapId", &Map::mapId)
        .Field("BreakCarId", &Map::BreakCarId)
        .Field("CourtGamePoliceTalkKey", &Map::CourtGamePoliceTalkKey)
        .Field("CourtGamePoliceTalkTime", &Map::CourtGamePoliceTalkTime)
        .Field("CourtGameDriverTalkKey", &Map::CourtGameDriverTalkKey)
        .Field("CourtGameDriverTalkTime", &Map::CourtGameDriverTalkTime)
        .Field("CourtGameDriver", &Map::CourtGameDriver)
        .Field("CourtGameList", &Map::CourtGameList);
  }

  static engine::Handle<Map> Inst;

  // Index of the car at the barrier (0 before the first car).
  int GetCarIndex() const { return carIndex_; }
  // The day's money so far.
  static int GetMoney() { return Inst ? Inst->money_ : 0; }
  static void AddMoney(int money) {
    if (Inst) Inst->money_ += money;
  }

  // The break-car day's car ("Prefab/BreakCarGame/car" and this id); 1 without a level.
  static int GetBreakCarId() { return Inst ? Inst->BreakCarId : 1; }
  // The court day's defendant, or none.
  static Peaple* GetCourtGameDriver() { return Inst ? Inst->CourtGameDriver.Get() : nullptr; }
  // The first answer of the court tree with this key, or none.
  static const Map_CourtGameItem* GetCourtGameItem(int key) {
    if (!Inst) return nullptr;
    for (const Map_CourtGameItem& item : Inst->CourtGameList)
      if (item.Key == key) return &item;
    return nullptr;
  }

  // Which map template this is, so a loaded day can be told apart.
  int mapId = 0;
  // Stand-alone days: the break-car id (0: none) and the court day's lines, defendant and tree.
  int BreakCarId = 0;
  int CourtGamePoliceTalkKey = 0;
  float CourtGamePoliceTalkTime = 0;
  int CourtGameDriverTalkKey = 0;
  float CourtGameDriverTalkTime = 0;
  engine::Handle<Peaple> CourtGameDriver;
  std::vector<Map_CourtGameItem> CourtGameList;

 protected:
  void Awake() override;

 private:
  int carIndex_ = 0;
  int money_ = 100;
};

}  // namespace game
