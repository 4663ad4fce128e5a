#pragma once
// The break-car day: a car between the press plates under the saws. It loads the day's car,
// counts the parts that fall off, and leaves the win to its screen's progress bar.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BreakCarGame_Button;
class BreakCompress;
class BreakGear;
class BreakItem;

class BreakCarGame : public engine::Component {
 public:
  ENGINE_COMPONENT(BreakCarGame, void)
  static void Describe(engine::TypeBuilder<BreakCarGame>& t);

  static engine::Handle<BreakCarGame> Inst;
  // One of the two controls is held; the other refuses a press meanwhile.
  static bool IsMouseDown;

  engine::Handle<BreakCarGame_Button> button;
  // World anchors the screen lays its bar over.
  engine::Handle<engine::Transform> icon;
  engine::Handle<engine::Transform> progress;
  engine::Handle<engine::Transform> progressValue;
  engine::Handle<engine::Transform> camerPos;
  engine::Handle<engine::Transform> carPos;
  std::vector<engine::Handle<BreakGear>> BreakGearList;
  std::vector<engine::Handle<BreakCompress>> BreakCompressList;
  std::vector<engine::Handle<BreakItem>> itemList;
  int nowValue = 0;

  static constexpr const char* CarPath = "Prefab/BreakCarGame/car";
  static std::string CarTemplatePath(int id) { return CarPath + std::to_string(id); }

  static void StartBreakCompress();
  static void EndBreakCompress();
  static void StartBreakGear();
  static void EndBreakGear();
  static void SetProgress();
  static void CheakButtonHelp();

  // What is wrong with the car template of this id for a playable day ("" when nothing is).
  static std::string CheakCarTemplate(int id);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadCar();
  // Without a car to break the day could never be won: it ends as a win instead.
  static constexpr float NoCarResultTime = 2.0f;
  bool noCar_ = false;
};

}  // namespace game
