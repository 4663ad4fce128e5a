/*
 * Runs one person in the scene: pose, face, talk, hidden items and the mini-game they lead to.
 * Poses go through SetAction, which can mirror them to the twin in toushi. Awake gathers the start
 * position, search items and colliders that later calls rely on; Start then dresses the twin and
 * finds the face. DoDialogue speaks one line per call, and once a list runs out control can pass
 * to Map for a mini-game or the next car. The static calls act on whoever Driver holds.
 */
#include "game/level/scene/Peaple.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"
#include "game/core/EffectManager.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"

namespace game {

engine::Handle<Peaple> Peaple::Driver;
ENGINE_STATIC(Peaple::Driver);

namespace {
constexpr float kGirlTalkTime = 1.0f;
constexpr float kBoyTalkTime = 1.6f;
constexpr float kFirstAidDelay = 0.25f;
// Euler angles in degrees: a half turn about Y, applied as a world rotation.
const engine::Vector3 kFacingCamera{0, 180, 0};

void ShowObject(engine::GameObject* go, bool able) {
  if (go) go->SetActive(able);
}
}  // namespace

void Peaple::Describe(engine::TypeBuilder<Peaple>& t) {
  t.Field("IsKidnap", &Peaple::IsKidnap)
      .Field("IsScoundrel", &Peaple::IsScoundrel)
      .Field("deadHideList", &Peaple::deadHideList)
      .Field("mode", &Peaple::mode)
      .Field("skeleton", &Peaple::skeleton)
      .Field("StartState", &Peaple::StartState)
      .Field("IsGirl", &Peaple::IsGirl)
      .Field("jiazhao", &Peaple::jiazhao)
      .Field("shoukao", &Peaple::shoukao)
      .Field("kouzhao", &Peaple::kouzhao)
      .Field("shoujiaodai", &Peaple::shoujiaodai)
      .Field("jiaojiaodai", &Peaple::jiaojiaodai)
      .Field("toushi", &Peaple::toushi)
      .Field("RunGameId", &Peaple::RunGameId)
      .Field("CardHasMoneyValue", &Peaple::CardHasMoneyValue)
      .Field("sick", &Peaple::sickPeaple)
      .Field("IsSnipe", &Peaple::IsSnipe)
      .Field("UseJiayou", &Peaple::UseJiayou)
      .Field("UseWeixiuYinqing", &Peaple::UseWeixiuYinqing)
      .Field("IsFireCar", &Peaple::IsFireCar)
      .Field("OnlyCarCut", &Peaple::OnlyCarCut)
      .Field("OnlySearch", &Peaple::OnlySearch)
      .Field("OnlyRelease", &Peaple::OnlyRelease)
      .Field("OnlyArrest", &Peaple::OnlyArrest)
      .Field("IsFakeCard", &Peaple::IsFakeCard)
      .Field("IsBoar", &Peaple::IsBoar)
      .Field("IsUFO", &Peaple::IsUFO)
      .Field("headId", &Peaple::headId)
      .Field("HeadIdIsDifferent", &Peaple::HeadIdIsDifferent)
      .Field("carId", &Peaple::carId)
      .Field("CarIdIsDifferent", &Peaple::CarIdIsDifferent)
      .Field("nameKey", &Peaple::nameKey)
      .Field("DialogueList", &Peaple::DialogueList)
      .Field("CheakOverDialogueList", &Peaple::CheakOverDialogueList)
      .Field("normalFace", &Peaple::normalFace)
      .Method("JiazhaoVisible", &Peaple::JiazhaoVisible)
      .Method("SendJiazhaoFinish", &Peaple::SendJiazhaoFinish)
      .Method("Jijiu_Finish", &Peaple::Jijiu_Finish);
}

// ---- life ------------------------------------------------------------------------------------

void Peaple::Awake() {
  if (IsKidnap) {
    ShowObject(kouzhao.Get(), true);
    if (PackagingTape* tape = shoujiaodai.Get()) ShowObject(tape->gameObject(), true);
    if (PackagingTape* tape = jiaojiaodai.Get()) ShowObject(tape->gameObject(), true);
  }
  // Kept in local space before any pose moves the person, so SetNormal can bring them back
  // relative to their parent.
  normalPos = transform()->localPosition();
  normalRotaion = transform()->localEulerAngles();
  animator = gameObject()->GetComponent<engine::Animator>();
  // Needs the animator fetched just above. The twin is left out because, being a Peaple too, it
  // applies its own StartState.
  SetAction(StartState, false);
  // Only someone marked OnlySearch gets a list; for anyone else it stays empty here and the count
  // answers 0.
  if (OnlySearch) {
    hasSearchItemList = true;
    for (SearchItem* item : gameObject()->GetComponentsInChildren<SearchItem>(false)) searchItemList.emplace_back(item);
  }
  // Remembers just the colliders that are enabled now, which are the ones SetDead later switches
  // off.
  if (IsScoundrel)
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(false))
      if (c->enabled()) colliderList.emplace_back(c);
  // A key of 0 means no name was set, so one is drawn from the range for the person's sex; a set
  // key is kept.
  if (nameKey == 0)
    nameKey = IsGirl ? engine::Random::RangeInt(girlNameStartKey, girlNameEndKey)
                     : engine::Random::RangeInt(boyNameStartKey, boyNameEndKey);
}

void Peaple::Start() {
  if (toushi) toushi->GiveTwinXrayLook();
  if (engine::GameObject* m = mode.Get()) {
    if (Face* f = m->GetComponentInChildren<Face>(false)) {
      face = f;
      f->SetNormalFace(normalFace);
    }
  }
}

// With drive recorded as current, asking for kaochuang again after a disable gets past the check
// in SetAction, while asking for drive still returns early.
void Peaple::OnDisable() {
  // The animator forgets its state with its object; the next request must be sent again.
  nowState = drive;
}

// Without the x-ray material the twin keeps its present look.
void Peaple::GiveTwinXrayLook() {
  std::shared_ptr<engine::Material> xray = EffectManager::GetToushi();
  if (!xray) return;
  auto dress = [&xray](engine::Renderer* r) {
    // Every material slot gets the same shared material: a renderer with three slots receives
    // three references to it, and one that reports none still receives one.
    r->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
        static_cast<size_t>(std::max(1, r->materialCount())), xray));
  };
  const engine::GameObject* roots[] = {mode.Get(), skeleton.Get()};
  for (const engine::GameObject* root : roots)
    if (root)
      for (auto* r : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) dress(r);
  // What is hidden on the person keeps its own look inside the silhouette: that is what the
  // search shows.
  for (const engine::GameObject* root : roots)
    if (root)
      for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(false))
        if (!r->gameObject()->GetComponent<SearchItem>()) dress(r);
}

// ---- states ----------------------------------------------------------------------------------

void Peaple::SetAction(State _state, bool CopyToToushi) {
  // Repeating the current state does nothing, neither to the animator nor to the twin. Recording
  // the state before the twin is called also ends the recursion if two people name each other as
  // twin.
  if (_state == nowState) return;
  nowState = _state;
  if (_state == victory)
    if (Face* f = face.Get()) f->SetNormalFace(Face::weixiao);
  int value = static_cast<int>(_state);
  // Dance stands for a range of animator values: a random one is sent, while nowState stays dance,
  // so a second request does not draw again.
  if (_state == dance) {
    value = engine::Random::RangeInt(dance_randomStart, dance_randomEnd + 1);
    if (Face* f = face.Get()) f->SetNormalFace(Face::weixiao);
  }
  if (engine::Animator* a = animator.Get()) a->SetInteger("type", value);
  if (CopyToToushi)
    if (Peaple* twin = toushi.Get()) twin->SetAction(_state, true);
}

// Restores place and rotation only; the current action carries on.
void Peaple::SetNormal() {
  transform()->SetLocalPosition(normalPos);
  transform()->SetLocalEulerAngles(normalRotaion);
}

void Peaple::HideHouzhao() { ShowObject(kouzhao.Get(), false); }

void Peaple::CarWindowDownFinish() { SetAction(kaochuang, true); }

void Peaple::ShowShoukao() {
  Common::PlaySoundEffect("Common:handcuffs");
  ShowObject(shoukao.Get(), true);
}

void Peaple::SetDance() {
  transform()->SetEulerAngles(kFacingCamera);
  SetAction(dance, true);
}

// Without a target the person stays put but still takes the pose.
void Peaple::SetAid(engine::Transform* target) {
  if (target) transform()->SetPositionAndRotation(target->position(), target->rotation());
  SetAction(jijiu_lie_start, true);
}

void Peaple::SetWorry(engine::Transform* target) {
  if (target) transform()->SetPositionAndRotation(target->position(), target->rotation());
  SetAction(Terrified, true);
}

// Everyone takes the dead pose, but only a scoundrel also loses the colliders and the objects in
// deadHideList.
void Peaple::SetDead() {
  SetAction(Dead, true);
  if (!IsScoundrel) return;
  for (auto& c : colliderList)
    if (engine::Collider* col = c.Get()) col->SetEnabled(false);
  for (auto& go : deadHideList) ShowObject(go.Get(), false);
}

// OnlyArrest, OnlyRelease and IsKidnap do not count here. Both conditions of HasFrontGame do, so a
// front game is always a special game too.
bool Peaple::HasSpecialGame() const {
  return RunGameId != 0 || sickPeaple || UseJiayou || UseWeixiuYinqing || IsFireCar || OnlyCarCut || OnlySearch || IsSnipe;
}

bool Peaple::HasFrontGame() const { return UseJiayou || UseWeixiuYinqing; }

// ---- talk ------------------------------------------------------------------------------------

void Peaple::DoDialogue(bool IsCheakOver) {
  // The two lists keep separate positions, so talk before and after the check advances
  // independently. With two lines, the first two calls speak and the third ends the talk; later
  // calls end it again, since the index is not reset here.
  const std::vector<DialogueInfo>& list = IsCheakOver ? CheakOverDialogueList : DialogueList;
  int& index = IsCheakOver ? CheakOverDialogueIndex : DialogueIndex;
  if (index >= static_cast<int>(list.size())) {
    EndOfDialogue(IsCheakOver);
    return;
  }
  const DialogueInfo line = list[static_cast<size_t>(index)];
  LevelUI::Dialogue(line.takeKey, line.time, IsCheakOver);
  TakeEffect();
  index += 1;
}

void Peaple::EndOfDialogue(bool IsCheakOver) {
  // Running out of the first list starts something only for a sick passenger or a burning car,
  // with the sick passenger taking precedence. For others the scene simply waits for the next
  // step.
  if (!IsCheakOver) {
    if (sickPeaple)
      StartRoutine(DelayFirstAid());
    else if (IsFireCar)
      Map::DoPutOutFire();
    return;
  }
  // After the check the order decides: a run game wins over a snipe, and only a person with
  // neither lets the queue move on.
  if (RunGameId != 0)
    Map::PlayRunGame(RunGameId);
  else if (IsSnipe)
    Map::PlaySnipe();
  else
    Map::GoOnCarMove();
}

engine::Routine Peaple::DelayFirstAid() {
  co_await engine::Wait(kFirstAidDelay);
  // The sick person's handle is resolved after the wait, so it reflects who still exists at that
  // moment.
  Map::DoFirstAid(this, sickPeaple.Get());
}

void Peaple::TakeEffect() {
  if (Face* f = face.Get()) f->Take(IsGirl ? kGirlTalkTime : kBoyTalkTime);
  Common::PlaySoundEffect(IsGirl ? "Common:WomenTalk" : "Common:ManTalk");
}

// ---- search ----------------------------------------------------------------------------------

void Peaple::CheakSearchItem(Magnifying* magnify) {
  // Items that no longer exist or are hidden are skipped, so only visible ones are tested against
  // the magnifier.
  for (auto& h : searchItemList)
    if (SearchItem* item = h.Get())
      if (item->gameObject()->activeSelf()) item->CheakInMagnify(magnify);
}

// Counts what Awake collected; hiding an item does not lower the number.
int Peaple::GetSearchItemListNum() const {
  // Someone with nothing to search answers 0 rather than failing.
  return hasSearchItemList ? static_cast<int>(searchItemList.size()) : 0;
}

// ---- the current driver ----------------------------------------------------------------------

void Peaple::SetDriverTerrified() {
  Peaple* d = Driver.Get();
  if (!d) return;
  d->SetAction(Terrified, true);
  d->transform()->SetEulerAngles(kFacingCamera);
}

// The rotation is in world Euler degrees and is set after the action, whether or not the action
// changed.
void Peaple::SetDirverAction(State action, const engine::Vector3& rotation) {
  Peaple* d = Driver.Get();
  if (!d) return;
  d->SetAction(action, true);
  d->transform()->SetEulerAngles(rotation);
}

void Peaple::SetTargetPos(engine::Transform* target) {
  Peaple* d = Driver.Get();
  if (!d || !target) return;
  d->transform()->SetPositionAndRotation(target->position(), target->rotation());
}

// Returns at once without a driver or target, and then finish is not called; otherwise it runs
// when the move completes.
void Peaple::RunTarget(engine::Transform* target, float time, State action, ED_Void finish) {
  Peaple* d = Driver.Get();
  if (!d || !target) return;
  engine::Transform* t = d->transform();
  const engine::Vector3 to = target->position();
  // LookAt needs a direction, and a driver already standing on the target has none, so the present
  // facing is kept.
  if (glm::length(to - t->position()) > 1e-5f) t->LookAt(to);
  d->SetAction(action, true);
  // The destination was read once, so a target that moves later is not followed. Linear easing
  // keeps the speed even for the whole run.
  auto move = engine::Tweens::Move(t, to, time).SetEase(engine::Ease::Linear);
  if (finish) move.OnComplete([finish] { finish.Invoke(); });
}

// ---- clip events -----------------------------------------------------------------------------

void Peaple::JiazhaoVisible(int able) { ShowObject(jiazhao.Get(), able != 0); }

// The slider appears for every driver, but the card is shown only for one with a head id or a fake
// card.
void Peaple::SendJiazhaoFinish() {
  LevelUI::SetSliderVisible(true);
  if (headId != 0 || IsFakeCard) LevelUI::CarCardShow();
}

void Peaple::Jijiu_Finish() {
  // Acts only while jijiu_lie is still current, so an event that arrives after another state was
  // set does not override it.
  if (nowState == jijiu_lie) SetAction(jijiu_lie_start, true);
}

}  // namespace game
