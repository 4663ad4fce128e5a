/*
 * Runs one break-car day as the hub between the controls, the machine and the screen. Awake
 * publishes the controller in Inst and loads the car, so by the time Start opens the screen it is
 * settled whether there is a car to break. The button and the lever reach the plates and saws
 * through static calls that look up Inst and do nothing when it is empty. SetProgress counts
 * fallen parts in nowValue and hands the count with the part total to the screen, which decides
 * the win.
 */
#include "game/minigames/breakcar/BreakCarGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvUtils.h"
#include "game/level/scene/Map.h"
#include "game/minigames/breakcar/BreakCarGameUI.h"
#include "game/minigames/breakcar/BreakCarGame_Button.h"
#include "game/minigames/breakcar/BreakCompress.h"
#include "game/minigames/breakcar/BreakGear.h"
#include "game/minigames/breakcar/BreakItem.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

engine::Handle<BreakCarGame> BreakCarGame::Inst;
bool BreakCarGame::IsMouseDown = false;

void BreakCarGame::Describe(engine::TypeBuilder<BreakCarGame>& t) {
  t.Field("button", &BreakCarGame::button)
      .Field("icon", &BreakCarGame::icon)
      .Field("progress", &BreakCarGame::progress)
      .Field("progressValue", &BreakCarGame::progressValue)
      .Field("camerPos", &BreakCarGame::camerPos)
      .Field("carPos", &BreakCarGame::carPos)
      .Field("BreakGearList", &BreakCarGame::BreakGearList)
      .Field("BreakCompressList", &BreakCarGame::BreakCompressList);
}

void BreakCarGame::Awake() {
  Inst = this;
  // The flag is static and outlives a controller; if it stayed set from an earlier day, both
  // controls would refuse every press.
  IsMouseDown = false;
  LoadCar();
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::BreakCarGameStart);
}

// Three failures set noCar_: no template at the path, no object made from it, or a car without a
// BreakItem. Each is logged and left for Start to act on. Id 7 gives the path
// "Prefab/BreakCarGame/car7".
void BreakCarGame::LoadCar() {
  const std::string path = CarTemplatePath(Map::GetBreakCarId());
  if (!engine::Resources::Exists(path, engine::ResourceKind::Template)) {
    engine::Log::Error("BreakCarGame: the car template \"", path, "\" does not exist; the day ends without a car");
    noCar_ = true;
    return;
  }
  engine::GameObject* car = KvUtils::Instantiate(path, nullptr);
  if (!car) {
    engine::Log::Error("BreakCarGame: the car template \"", path, "\" cannot be made; the day ends without a car");
    noCar_ = true;
    return;
  }
  car->transform()->SetParent(transform(), true);
  if (engine::Transform* at = carPos.Get()) {
    car->transform()->SetPosition(at->position());
    car->transform()->SetEulerAngles(at->eulerAngles());
  }
  itemList.clear();
  // The size of this list is the part total for the progress bar, so entries stay in it when their
  // parts fall.
  for (BreakItem* item : car->GetComponentsInChildren<BreakItem>()) itemList.emplace_back(item);
  if (itemList.empty()) {
    engine::Log::Error("BreakCarGame: the car template \"", path, "\" has no BreakItem; the day ends without a car");
    noCar_ = true;
  }
}

void BreakCarGame::Start() {
  BreakCarGameUI::Create(this);
  CameraManager::SetTarget(camerPos.Get(), 0);
  if (noCar_) DelayDoSomeThing::ShowGameResult(true, NoCarResultTime, [] { BreakCarGameUI::Close(); });
}

void BreakCarGame::StartBreakCompress() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  for (auto& plate : g->BreakCompressList)
    if (BreakCompress* p = plate.Get()) p->StartCompress();
}

void BreakCarGame::EndBreakCompress() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  for (auto& plate : g->BreakCompressList)
    if (BreakCompress* p = plate.Get()) p->EndCompress();
}

void BreakCarGame::StartBreakGear() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  for (auto& saw : g->BreakGearList)
    if (BreakGear* s = saw.Get()) s->Fall();
  // Saw1 goes with the descent and Saw3 with the return, while BreakGear starts Saw2 on contact.
  // Each change of direction stops the sounds of the other phase.
  Common::PlaySoundEffect("Common:Saw1");
  Common::StopSoundEffect("Common:Saw2");
  Common::StopSoundEffect("Common:Saw3");
}

void BreakCarGame::EndBreakGear() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  for (auto& saw : g->BreakGearList)
    if (BreakGear* s = saw.Get()) s->Rise();
  Common::StopSoundEffect("Common:Saw1");
  Common::StopSoundEffect("Common:Saw2");
  Common::PlaySoundEffect("Common:Saw3");
  Common::StopSoundEffect("Common:Metal");
}

void BreakCarGame::SetProgress() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  // One call stands for one part: the third call on a car of ten parts passes 3 and 10.
  g->nowValue += 1;
  BreakCarGameUI::SetProgress(g->nowValue, static_cast<int>(g->itemList.size()));
}

void BreakCarGame::CheakButtonHelp() {
  BreakCarGame* g = Inst.Get();
  if (!g) return;
  if (BreakCarGame_Button* b = g->button.Get()) b->CheakHelp();
}

// Makes the same checks as LoadCar, but returns the first failure as text. Parts are looked for on
// a real instance, which is destroyed again whether or not it has any.
std::string BreakCarGame::CheakCarTemplate(int id) {
  const std::string path = CarTemplatePath(id);
  std::string error;
  if (!engine::Resources::Exists(path, engine::ResourceKind::Template)) return "the car template \"" + path + "\" does not exist";
  if (!engine::Resources::LoadTemplate(path, &error)) return "the car template \"" + path + "\" is refused: " + error;
  engine::GameObject* car = engine::Resources::Instantiate(path);
  if (!car) return "the car template \"" + path + "\" cannot be made";
  const bool hasParts = !car->GetComponentsInChildren<BreakItem>().empty();
  engine::Object::Destroy(car);
  if (!hasParts) return "the car template \"" + path + "\" has no BreakItem, so its day could never be won";
  return {};
}

}  // namespace game
