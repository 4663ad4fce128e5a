#pragma once
// A person of the checkpoint scene: a driver in a queued car, a passenger, someone in a trunk, a
// colleague. Carries the person's part in the day (card, checks, the mini-game they lead to,
// their lines), turns the story's moments into animator states and acts the few things a person
// does (hand over the licence, be cuffed, lie down for first aid, die).
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"
#include "game/level/scene/DialogueInfo.h"
#include "game/level/scene/Face.h"

namespace engine {
class Collider;
}

namespace game {

class Magnifying;
class PackagingTape;
class SearchItem;

class Peaple : public engine::Component {
 public:
  // Sent as the animator's integer "type"; the person's animator has a state for each.
  enum State {
    idle = 0,
    walk = 1,
    run = 2,
    drive = 3,
    exitCar = 4,
    beibu = 5,
    jiancha = 6,
    Terrified = 7,
    kaochuang = 8,
    jijiu_lie = 9,
    jijiu_lie_start = 10,
    sick = 11,
    victory = 12,
    dance = 13,
    shoot_submachineGun = 14,
    Dead = 15,
    TerrifiedRun = 16,
    Kidnap = 17,
    MiddleFinger = 18,
    TransitionDrive = 19,
    PutDown = 20,
    Salute = 21,
    shoot_gunDown = 22,
    PutDown2 = 23,
    qizhu = 24,
    qizhu_geijiazhao = 25,
    dance_randomStart = 2000,
    dance_randomEnd = 2003,
  };

  ENGINE_COMPONENT(Peaple, void)
  static void Describe(engine::TypeBuilder<Peaple>& t);

  // Name keys: twenty women's names from 121001, twenty men's from 122001 (end exclusive).
  static constexpr int girlNameStartKey = 121001;
  static constexpr int girlNameEndKey = 121021;
  static constexpr int boyNameStartKey = 122001;
  static constexpr int boyNameEndKey = 122021;

  bool IsKidnap = false;
  bool IsScoundrel = false;
  std::vector<engine::Handle<engine::GameObject>> deadHideList;
  engine::Handle<engine::GameObject> mode;
  engine::Handle<engine::GameObject> skeleton;
  State StartState = drive;
  bool IsGirl = true;
  engine::Handle<engine::GameObject> jiazhao;
  engine::Handle<engine::GameObject> shoukao;
  engine::Handle<engine::GameObject> kouzhao;
  engine::Handle<PackagingTape> shoujiaodai;
  engine::Handle<PackagingTape> jiaojiaodai;
  engine::Handle<Peaple> toushi;
  int RunGameId = 0;
  int CardHasMoneyValue = 0;
  engine::Handle<Peaple> sickPeaple;  // "sick": who needs first aid (this driver, or a passenger)
  bool IsSnipe = false;
  bool UseJiayou = false;
  bool UseWeixiuYinqing = false;
  bool IsFireCar = false;
  bool OnlyCarCut = false;
  bool OnlySearch = false;
  bool OnlyRelease = false;
  bool OnlyArrest = false;
  bool IsFakeCard = false;
  bool IsBoar = false;
  bool IsUFO = false;
  int headId = 0;
  bool HeadIdIsDifferent = false;
  std::string carId;  // the plate printed on the card; the car writes it
  bool CarIdIsDifferent = false;
  int nameKey = 0;
  std::vector<DialogueInfo> DialogueList;
  std::vector<DialogueInfo> CheakOverDialogueList;
  Face::FaceType normalFace = Face::normalmouth;

  static engine::Handle<Peaple> Driver;

  void SetAction(State _state, bool CopyToToushi);
  void SetNormal();
  void HideHouzhao();
  void DoDialogue(bool IsCheakOver);
  void TakeEffect();
  void CarWindowDownFinish();
  void ShowShoukao();
  void CheakSearchItem(Magnifying* magnify);
  int GetSearchItemListNum() const;
  void SetDance();
  void SetAid(engine::Transform* target);
  void SetWorry(engine::Transform* target);
  void SetDead();
  bool HasSpecialGame() const;
  bool HasFrontGame() const;

  // On the current driver; each does nothing without one.
  static void SetDriverTerrified();
  static void SetDirverAction(State action, const engine::Vector3& rotation);
  static void SetTargetPos(engine::Transform* target);
  static void RunTarget(engine::Transform* target, float time, State action, ED_Void finish);

  // Clip events of the person's animations.
  void JiazhaoVisible(int able);
  void SendJiazhaoFinish();
  void Jijiu_Finish();

  State NowState() const { return nowState; }
  Face* GetFace() const { return face.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void GiveTwinXrayLook();
  void EndOfDialogue(bool IsCheakOver);
  engine::Routine DelayFirstAid();

  std::vector<engine::Handle<engine::Collider>> colliderList;
  engine::Handle<engine::Animator> animator;
  State nowState = drive;
  int DialogueIndex = 0;
  int CheakOverDialogueIndex = 0;
  // Built only for a driver who leads to the search; absent for everyone else.
  bool hasSearchItemList = false;
  std::vector<engine::Handle<SearchItem>> searchItemList;
  engine::Vector3 normalPos{0, 0, 0};
  engine::Vector3 normalRotaion{0, 0, 0};
  engine::Handle<Face> face;
};

}  // namespace game
