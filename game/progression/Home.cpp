/*
 * Runs the walkable home through one registered instance: entering it aims the camera, moves the
 * officer to his anchor and lets the rooms check their own unlock state. The opened rooms are held
 * twice, as a list in memory and as comma-separated text in `roomUnlock`; Awake reads the text
 * once, and RoomUnlock changes both together. The static calls that need the home return early
 * while none is registered. Coins come from a pool the home owns.
 */
#include "game/progression/Home.h"

#include <charconv>

#include "engine/core/Statics.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/KvUtils.h"
#include "game/level/scene/Role.h"
#include "game/progression/HomeRole.h"
#include "game/progression/HomeUI.h"
#include "game/progression/HomeUnloackLogic.h"
#include "game/progression/Room.h"

namespace game {

engine::Handle<Home> Home::Inst;
DataHelp Home::roomUnlock("roomUnlock", "1");
ENGINE_STATIC(Home::Inst);
ENGINE_STATIC(Home::roomUnlock);

void Home::Describe(engine::TypeBuilder<Home>& t) {
  t.Field("cameraPos", &Home::cameraPos).Field("rolePos", &Home::rolePos).Field("moneyItem", &Home::moneyItem);
}

// Splits at commas and keeps the first of equal ids, so "1,x,,3,1" gives {1, 3}. A piece counts
// only if from_chars uses all of it: "2a", " 2" and a number too large for int are dropped.
std::vector<int> Home::ParseIdSet(const std::string& text) {
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int id = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, id);
    if (ec == std::errc() && ptr == last && first != last) {
      bool seen = false;
      for (int v : ids) seen = seen || v == id;
      if (!seen) ids.push_back(id);
    }
    start = end + 1;
  }
  return ids;
}

std::string Home::JoinIdSet(const std::vector<int>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ",";
    out += std::to_string(ids[i]);
  }
  return out;
}

void Home::Awake() {
  Inst = this;
  HomeUnloackLogic::ResetForNewRun();
  moneyEffect = GameObjectCache::Make(moneyItem ? moneyItem->gameObject() : nullptr);
  roomList.clear();
  for (Room* room : gameObject()->GetComponentsInChildren<Room>(false)) roomList.emplace_back(room);
  roomUnlockList = ParseIdSet(roomUnlock.GetString());
  if (FunctionSwitch::IsOpenHomeSkin() && engine::Resources::Exists(kSkinHouse, engine::ResourceKind::Template)) KvUtils::Instantiate(kSkinHouse, nullptr);
}

void Home::OnDestroy() {
  // A newer home may already have registered itself, so only the current one clears the handle.
  if (Inst.Get() == this) Inst = nullptr;
}

void Home::ComeHome() {
  Home* home = Inst.Get();
  if (!home) return;
  HomeUI::Create();
  CameraManager::SetTarget(home->cameraPos.Get(), 0, nullptr);
  // The officer jumps to the home's anchor, idle, and then takes the walking component, whose
  // creation makes the camera follow him from where both now stand.
  Role::MoveTarget(home->rolePos.Get(), Role::idle, 0);
  Role::SetHomeRole();
  for (const auto& r : home->roomList)
    if (Room* room = r.Get()) room->CheakRoomUnlock();
}

bool Home::RoomIsUnlock(int id) {
  Home* home = Inst.Get();
  if (!home) return false;
  for (int v : home->roomUnlockList)
    if (v == id) return true;
  return false;
}

void Home::RoomUnlock(int id) {
  Home* home = Inst.Get();
  if (!home || RoomIsUnlock(id)) return;
  home->roomUnlockList.push_back(id);
  // Saves the whole set again: {1, 3} plus 2 is written as "1,3,2".
  roomUnlock.SetValue(JoinIdSet(home->roomUnlockList));
}

// Without a home the camera stays as it is and `action` is not called.
void Home::CameraReset(float time, ED_Void action) {
  Home* home = Inst.Get();
  if (!home) return;
  CameraManager::SetTarget(home->cameraPos.Get(), time, [action] {
    if (action) action();
  });
}

// Two legs of 0.1 s each: with the officer at (2, 0, 3) the coin starts at (2, 1.5, 3), rises to
// (2, 2, 3.5), then flies to the pad. With no officer it starts above the origin.
void Home::CreateMoneyEffect(engine::Transform* target) {
  Home* home = Inst.Get();
  if (!home || !home->moneyEffect) return;
  engine::GameObject* coin = home->moneyEffect->Create(true);
  if (!coin) return;
  coin->SetActive(true);
  engine::Vector3 p{0, 0, 0};
  if (Role* role = Role::Inst.Get()) p = role->transform()->position();
  engine::Transform* ct = coin->transform();
  ct->SetPosition(p + engine::Vector3{0, 1.5f, 0});
  Common::PlaySoundEffect(kCostSound);
  engine::Handle<engine::Transform> to(target);
  engine::Handle<engine::GameObject> coinHandle(coin);
  // The tweens may outlast the coin or the home, so the callbacks hold handles and a weak pointer
  // and check them when they run; a coin in flight does not keep the pool alive.
  std::weak_ptr<GameObjectCache> pool = home->moneyEffect;
  auto recycle = [coinHandle, pool] {
    if (auto cache = pool.lock())
      if (engine::GameObject* c = coinHandle.Get()) cache->Recycle(c);
  };
  engine::Tweens::Move(ct, p + engine::Vector3{0, 2.0f, 0.5f}, kCoinStepTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([coinHandle, to, recycle] {
        engine::GameObject* c = coinHandle.Get();
        if (!c) return;
        // A pad gone meanwhile: the coin goes back at once.
        engine::Transform* dest = to.Get();
        if (!dest) return recycle();
        engine::Tweens::Move(c->transform(), dest->position(), kCoinStepTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete(recycle);
      });
}

void Home::StopAllMoneyTrigger() {
  Home* home = Inst.Get();
  if (!home) return;
  for (const auto& r : home->roomList)
    if (Room* room = r.Get()) room->StopAllMoneyTrigger();
}

}  // namespace game
