#pragma once
// The scene controller of one checkpoint day: its car queue, decisions and money.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"

namespace game {

class Map : public engine::Component {
 public:
  ENGINE_COMPONENT(Map, void)
  static void Describe(engine::TypeBuilder<Map>& t) { t.Field("mapId", &Map::mapId); }

  static engine::Handle<Map> Inst;

  // Index of the car at the barrier (0 before the first car).
  int GetCarIndex() const { return carIndex_; }
  // The day's money so far.
  static int GetMoney() { return Inst ? Inst->money_ : 0; }
  static void AddMoney(int money) {
    if (Inst) Inst->money_ += money;
  }

  // Which map template this is, so a loaded day can be told apart.
  int mapId = 0;

 protected:
  void Awake() override;

 private:
  int carIndex_ = 0;
  int money_ = 100;
};

}  // namespace game
