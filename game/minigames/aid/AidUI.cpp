/*
 * Runs the tap game in rounds. StartLoop and AngleLoop keep the pointer swinging until Click stops
 * it and ValueAt turns its angle into points; ShowText adds them to the bar and CloseText hands
 * over to CheakFinish, which opens the next round or ends the game. CanClick closes at a tap and
 * opens again in CheakFinish, so a round scores one tap. CheakPointer stands apart: it inspects
 * the screen's template, not a running screen.
 */
#include "game/minigames/aid/AidUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/ui/LevelUI.h"

namespace game {

void AidUI::Describe(engine::TypeBuilder<AidUI>& t) {
  t.Field("StartAngle", &AidUI::StartAngle)
      .Field("moveTime", &AidUI::moveTime)
      .Field("nowProgress", &AidUI::nowProgress)
      .Field("maskWidth", &AidUI::maskWidth)
      .Field("FingerIsShow", &AidUI::FingerIsShow)
      .Field("CanClick", &AidUI::CanClick)
      .Field("driver", &AidUI::driver)
      .Field("sick", &AidUI::sick)
      .Method("Click", &AidUI::Click);
}

// A second call while the screen is open keeps its first driver and patient.
AidUI* AidUI::Create(Peaple* _driver, Peaple* _sick) {
  if (AidUI* open = Inst.Get()) return open;
  AidUI* ui = ScreenBase::Create();
  if (!ui) return nullptr;
  ui->driver = _driver;
  ui->sick = _sick;
  return ui;
}

void AidUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  Common::PlaySoundEffect("Common:Heart");
  // The width laid out in the template stands for a full bar, so it is read before the mask is
  // shrunk to nothing; the height stays as it was.
  if (RectTransform* mask = vqmask_RectTransform()) {
    maskWidth = mask->sizeDelta().x;
    maskSize = engine::Vector2(0, mask->sizeDelta().y);
    mask->SetSizeDelta(maskSize);
  }
  if (Button* b = vqclick_Button()) Listen(b->onClick, &AidUI::Click);
  if (engine::Transform* finger = vqhelpTransform()) {
    fingerMaxScale = finger->localScale() + engine::Vector3(FingerGrow, FingerGrow, FingerGrow);
    // The pulse loops without end and stops when Update kills it by this id.
    engine::Tweens::Scale(finger, fingerMaxScale, FingerPulseTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(engine::TweenId(finger));
  }
  StartLoop();
}

// The hint goes at the first touch anywhere, on the tap area or not.
void AidUI::Update() {
  if (!FingerIsShow || !engine::Input::GetMouseButtonDown(0)) return;
  FingerIsShow = false;
  if (engine::Transform* finger = vqhelpTransform()) engine::Tweens::Kill(engine::TweenId(finger));
  if (engine::GameObject* h = vqhelp()) h->SetActive(false);
}

void AidUI::OnClose() { Common::StopSoundEffect("Common:Heart"); }

// ---- the swing ---------------------------------------------------------------------------------

void AidUI::StartLoop() {
  // AngleLoop flips the sign before it turns the pointer, so with 78 here the first swing runs
  // from 78 to -78.
  PointerAngle.z = StartAngle;
  if (engine::Transform* p = vqpointerTransform()) p->SetLocalEulerAngles(PointerAngle);
  AngleLoop();
}

// From one end to the other the short way, through 0, then straight back: no pause at the ends.
void AidUI::AngleLoop() {
  engine::Transform* p = vqpointerTransform();
  if (!p) return;
  // The way through 0 is the short one only while StartAngle is below 90: 78 to -78 is 156
  // degrees, but 100 to -100 would be 200 and the pointer would turn through 180 instead.
  PointerAngle.z = -PointerAngle.z;
  engine::Tweens::LocalRotate(p, PointerAngle, moveTime, engine::RotateMode::Fast)
      .SetEase(engine::Ease::Linear)
      .SetId(engine::TweenId(p))
      .OnComplete(Guard([this] { AngleLoop(); }));
}

// ---- a tap -------------------------------------------------------------------------------------

int AidUI::ValueAt(float worldAngle) const {
  // Brings any turn into [-180, 180), the range the zones are written in: 300 becomes -60, and
  // -420 becomes -60, then 300, then -60 again. Both score as red on the default dial.
  float a = std::fmod(worldAngle, 360.0f);
  if (a < 0) a += 360;
  if (a >= 180) a -= 360;
  // A reading a hair past the end of the swing counts as the end itself, so 78.01 becomes 78.
  // StartAngle must not be negative, or the bounds of the clamp would be reversed.
  a = std::clamp(a, -StartAngle, StartAngle);
  auto in = [a](const engine::Vector2& zone) { return a >= zone.x && a <= zone.y; };
  for (const engine::Vector2& z : red)
    if (in(z)) return RedValue;
  for (const engine::Vector2& z : yellow)
    if (in(z)) return YellowValue;
  if (in(green)) return GreenValue;
  // Only a dial with gaps between its zones gets here; such a tap is worth nothing.
  return RedValue;
}

void AidUI::Click() {
  if (!CanClick) return;
  // Closed before anything else happens, so further taps are ignored while the word is shown.
  // After the last round it stays closed.
  CanClick = false;
  engine::Transform* p = vqpointerTransform();
  // The swing is stopped first, so that the pointer rests at the angle being scored. Without a
  // pointer the angle is taken as 0, which is green on the default dial.
  if (p) engine::Tweens::Kill(engine::TweenId(p));
  const int value = ValueAt(p ? p->eulerAngles().z : 0);
  Common::PlaySoundEffect(value == RedValue ? "Common:Wrong" : "Common:Right");
  ShowText(value);
}

void AidUI::ShowText(int value) {
  engine::GameObject* word = value == GreenValue ? vqperfect() : value == YellowValue ? vqnice() : vqno();
  if (word) word->SetActive(true);
  // Points beyond the goal are dropped, so the bar cannot outgrow its full width: 8 and a green
  // tap give 9, not 11. With a full width of 300, a progress of 3 makes the mask 100 wide.
  nowProgress = std::min(nowProgress + value, maxProgress);
  maskSize.x = maskWidth * static_cast<float>(nowProgress) / static_cast<float>(maxProgress);
  if (RectTransform* mask = vqmask_RectTransform()) mask->SetSizeDelta(maskSize);
  // Every tap is a press on the chest, a missed one too.
  Role::SetTheAction(Role::jijiu);
  if (Peaple* s = sick.Get()) s->SetAction(Peaple::jijiu_lie, true);
  // Hidden while the word is shown; CheakFinish brings it back only if another round follows.
  if (engine::GameObject* b = vqbg()) b->SetActive(false);
  StartRoutine(CloseText());
}

engine::Routine AidUI::CloseText() {
  co_await engine::Wait(ScoreShowTime);
  // Which word was shown is not remembered, so all three are hidden.
  for (engine::GameObject* word : {vqno(), vqnice(), vqperfect()})
    if (word) word->SetActive(false);
  CheakFinish();
}

// Static, so it works on whichever screen is open and does nothing once there is none. A new round
// starts again from StartAngle, not from where the tap left the pointer.
void AidUI::CheakFinish() {
  AidUI* ui = Inst.Get();
  if (!ui) return;
  if (ui->nowProgress < maxProgress) {
    ui->CanClick = true;
    if (engine::GameObject* b = ui->vqbg()) b->SetActive(true);
    ui->StartLoop();
    return;
  }
  ui->Finish();
}

// The patient is back on his feet: everybody dances, and the result screen follows.
void AidUI::Finish() {
  Common::StopSoundEffect("Common:Heart");
  Common::PlaySoundEffect("Common:cheer");
  // The callback captures nothing of the screen, so it does not rely on the screen still being
  // there.
  DelayDoSomeThing::DoThing(DanceDelay, [] { Role::SetTheAction(Role::dance); });
  Peaple* patient = sick.Get();
  if (patient) {
    patient->SetDance();
    patient->transform()->SetPosition(patient->transform()->position() + engine::Vector3(PatientStep, 0, 0));
  }
  // Driver and patient may be the same person, who then keeps the dance instead of having it
  // replaced by the victory action.
  if (Peaple* d = driver.Get(); d && d != patient) d->SetAction(Peaple::victory, true);
  DelayDoSomeThing::ShowGameResult(true, ResultDelay, [] { AidUI::Close(); });
}

// ---- the content check ------------------------------------------------------------------------

std::vector<std::string> AidUI::CheakPointer(const engine::Template& tpl) {
  // Reports each turned ancestor separately. The pointer's own rotation is not looked at, because
  // StartLoop overwrites it.
  std::vector<std::string> faults;
  if (tpl.path() != "UI/AidUI") return faults;
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    if (nodes[n].name != "pointer") continue;
    for (int p = nodes[n].parent; p >= 0; p = nodes[static_cast<size_t>(p)].parent) {
      const auto& rot = nodes[static_cast<size_t>(p)].rotation;
      // The sign is dropped and full turns are removed: -90 gives 90 and is reported, while 360
      // gives 0 and passes, as does anything within a thousandth of a degree of a full turn. Under
      // a parent turned by 90, a pointer at its middle would read 90, be clamped to 78 and score
      // red instead of green.
      const float z = rot ? std::fmod(std::fabs(rot->z), 360.0f) : 0.0f;
      if (z > 1e-3f && z < 360 - 1e-3f)
        faults.push_back(engine::ContentLint::Where(tpl, p) + ": turned " + std::to_string(rot->z) +
                         " degrees about z above the dial's pointer, whose taps would score the wrong zone");
    }
    break;
  }
  return faults;
}

}  // namespace game
