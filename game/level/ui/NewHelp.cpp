/*
 * Points a finger at the control of one tutorial step at a time and waits until the player uses
 * it. SetFinger starts a step, at once or after its delay, and ShowFinger puts a clone of the
 * overlay's finger on the control and listens to it. Using the control leads to Hide, which stores
 * the step as done and hands its successor back to SetFinger. The SetFinger3D functions work apart
 * from this chain: they move the overlay's own finger node and store no progress.
 */
#include "game/level/ui/NewHelp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectCloner.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Api.h"
#include "game/core/DataHelp.h"
#include "game/core/DelayDoSomeThing.h"

namespace game {

void NewHelp::Describe(engine::TypeBuilder<NewHelp>& t) {
  t.Field("fingerMaxScale", &NewHelp::fingerMaxScale)
      .Field("fingerMinScale", &NewHelp::fingerMinScale)
      .Field("finger", &NewHelp::finger)
      .Field("cheak", &NewHelp::cheak);
}

using engine::Transform;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

void NewHelp::Awake() {
  if (Transform* t = vqfingerTransform()) fingerMinScale = t->localScale();
  // Without a finger node the larger scale is still built, from the value fingerMinScale already
  // had.
  fingerMaxScale = fingerMinScale + Vector3(GrowBy, GrowBy, GrowBy);
}

void NewHelp::OnClose() {
  StopListening();
  // The clone is a child of the control, not of the overlay, so it has to be removed here.
  DropFinger();
}

// Steps ---------------------------------------------------------------------------------------

void NewHelp::SetFinger(CheakNewHelp* cheak) {
  if (!Inst || !cheak) return;
  if (cheak->delayTime == 0) {
    Inst->ShowFinger(cheak);
    return;
  }
  // A step whose control was switched off or went away while it waited is not shown.
  engine::Handle<CheakNewHelp> step(cheak);
  DelayDoSomeThing::DoThing(cheak->delayTime, [step] {
    CheakNewHelp* s = step.Get();
    if (!s || !s->enabled()) return;
    // The overlay is looked up again because it may have closed during the wait.
    if (NewHelp* help = Inst.Get()) help->ShowFinger(s);
  });
}

void NewHelp::ShowFinger(CheakNewHelp* step) {
  // Asking for the current step again keeps its finger and listener as they are.
  if (cheak.Get() == step) return;
  engine::GameObject* source = vqfinger();
  if (!source) {
    engine::Log::Error("NewHelp: the overlay has no \"finger\" node; step ", step->helpSign, " cannot be shown");
    return;
  }
  // Only one step points at a time: a step still showing when another starts goes back to
  // waiting for its control's next start, neither done nor left listening.
  StopListening();
  DropFinger();
  cheak = step;

  engine::GameObject* clone = engine::ObjectCloner::Clone(source, source->transform()->parent());
  Transform* t = clone->transform();
  Transform* control = step->transform();
  t->SetParent(control, true);
  t->SetLocalScale(fingerMinScale);
  // The clone first lands on the control's origin, then moves by offPos in the control's local
  // space: an offPos of (20, -10, 0) ends as that same local position.
  t->SetPosition(control->position());
  t->SetLocalPosition(t->localPosition() + step->offPos);
  clone->SetActive(true);
  finger = clone;

  // Comes after the placement, because the drag effects take the current local position as their
  // start.
  DoFingerEffect(t, step->moveType);
  Listen(step);
}

void NewHelp::Listen(CheakNewHelp* step) {
  engine::GameObject* control = step->gameObject();
  // The controls may outlive the overlay: their listeners only run while it lives.
  switch (step->type) {
    case CheakNewHelp::Type::toggle:
      if (Toggle* toggle = control->GetComponent<Toggle>()) {
        listening_ = toggle->onValueChanged.Connect(Guard([this](bool able) { FingerToggleAction(able); }));
        return;
      }
      break;
    case CheakNewHelp::Type::silder:
      if (Slider* slider = control->GetComponent<Slider>()) {
        listening_ = slider->onValueChanged.Connect(Guard([this](float value) { FingerSliderAction(value); }));
        return;
      }
      break;
    // Every type other than toggle and silder is treated as a button.
    default:
      if (Button* button = control->GetComponent<Button>()) {
        listening_ = button->onClick.Connect(Guard([this] { FingerClickAction(); }));
        return;
      }
      break;
  }
  engine::Log::Warning("NewHelp: step ", step->helpSign, " on \"", control->name(),
                       "\" has no control of its kind to listen to; its finger stays until it is replaced");
}

void NewHelp::StopListening() {
  listening_.Disconnect();
}

void NewHelp::DropFinger() {
  engine::GameObject* clone = finger.Get();
  // The handle is cleared even when the clone has already gone along with its control.
  finger = nullptr;
  if (!clone) return;
  // The effects loop without end, so the tween must stop before its transform is destroyed.
  Tweens::Kill(clone->transform());
  clone->SetActive(false);
  engine::Object::Destroy(clone);
}

// Effects -------------------------------------------------------------------------------------

void NewHelp::DoFingerEffect(Transform* t, CheakNewHelp::MoveType type) {
  switch (type) {
    case CheakNewHelp::MoveType::click: FingerClickEffect(t); break;
    case CheakNewHelp::MoveType::dragLeft: FingerDragLeftEffect(t); break;
    case CheakNewHelp::MoveType::dragRight: FingerDragRightEffect(t); break;
    case CheakNewHelp::MoveType::dragDown: FingerDragDownEffect(t); break;
  }
}

void NewHelp::FingerClickEffect(Transform* t) {
  Tweens::Kill(t);
  // The transform doubles as the tween's id, which lets Tweens::Kill on the transform find it.
  // Yoyo swings between the resting and the larger scale.
  Tweens::Scale(t, fingerMaxScale, ClickTime)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(t);
}

void NewHelp::FingerDragLeftEffect(Transform* t) {
  Tweens::Kill(t);
  // The goal is relative to where the finger stands now, so calling this on a finger that has
  // already been dragged would shift the whole path.
  Tweens::LocalMoveX(t, t->localPosition().x - DragDistance, DragTime).SetEase(engine::Ease::Linear).SetLoops(-1).SetId(t);
}

void NewHelp::FingerDragRightEffect(Transform* t) {
  Tweens::Kill(t);
  Tweens::LocalMoveX(t, t->localPosition().x + DragDistance, DragTime).SetEase(engine::Ease::Linear).SetLoops(-1).SetId(t);
}

void NewHelp::FingerDragDownEffect(Transform* t) {
  Tweens::Kill(t);
  Tweens::LocalMoveY(t, t->localPosition().y - DragDistance, DragTime).SetEase(engine::Ease::Linear).SetLoops(-1).SetId(t);
}

// The control was used ------------------------------------------------------------------------

void NewHelp::FingerClickAction() {
  // Must come before Hide: a next step without delay connects its own listener inside Hide, and
  // disconnecting afterwards would cut that one off.
  StopListening();
  Hide();
}

void NewHelp::FingerToggleAction(bool /*able*/) {
  // Either way round: the player has found the switch.
  StopListening();
  Hide();
}

void NewHelp::FingerSliderAction(float value) {
  CheakNewHelp* step = cheak.Get();
  // The step numbered SliderBackSign is done once the value is at or below SliderHigh; other
  // slider steps are done at either end. A value between the ends leaves their finger and listener
  // in place.
  const bool done = step && step->helpSign == SliderBackSign ? value <= SliderHigh
                                                             : value >= SliderHigh || value <= SliderLow;
  if (!done) return;
  StopListening();
  Hide();
}

void NewHelp::Hide() {
  DropFinger();
  CheakNewHelp* step = cheak.Get();
  // If the step's component is gone, the finger is still removed, but nothing is stored and the
  // chain ends.
  if (!step) return;
  // Each step has its own key: helpSign 7 stores 1 under USERKEY followed by "7".
  DataHelp(USERKEY + std::to_string(step->helpSign), 0).SetValue(1);

  CheakNewHelp* next = step->Next.Get();
  if (!next) {
    // With no current step, the same step could be shown again later.
    cheak = nullptr;
    return;
  }
  // The template may point at any step component of the next control; the one numbered right
  // after this step is the one meant.
  for (CheakNewHelp* candidate : next->gameObject()->GetComponents<CheakNewHelp>()) {
    // If step 4 points at a component numbered 6 and the same object also carries number 5, then 5
    // is taken and written back to Next. Without a match the template's choice stands.
    if (candidate->helpSign == step->helpSign + 1) {
      step->Next = candidate;
      next = candidate;
      break;
    }
  }
  // The finished step stays current until the next one's finger is shown.
  SetFinger(next);
}

// The 3D finger -------------------------------------------------------------------------------

Vector2 NewHelp::InterfacePos(Transform* target) {
  engine::Camera* ui = nullptr;
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) ui = cam->GetComponent<engine::Camera>();
  // Turns the target's world position into a position within the overlay's root; when no
  // "UICamera" is found, the camera passed on is null.
  return Api::GetUGUIPosByWorldPos(ui, vqNewHelpTransform(), target->position());
}

Transform* NewHelp::PlaceFinger3D(const Vector2& anchored) {
  engine::GameObject* node = vqfinger();
  RectTransform* rect = vqfinger_RectTransform();
  if (!node || !rect) return nullptr;
  // A looping move left from an earlier call would keep overwriting the new position, and a click
  // effect stopped halfway would leave the scale enlarged, hence the kill and the scale reset.
  Tweens::Kill(rect);
  rect->SetLocalScale(fingerMinScale);
  node->SetActive(true);
  rect->SetAnchoredPosition(anchored);
  return rect;
}

void NewHelp::SetFinger3D(Transform* target, CheakNewHelp::MoveType MoveType) {
  NewHelp* help = Inst.Get();
  if (!help || !target) return;
  if (Transform* t = help->PlaceFinger3D(help->InterfacePos(target))) help->DoFingerEffect(t, MoveType);
}

void NewHelp::SetFinger3D(Transform* target, Transform* moveTarget, float time) {
  NewHelp* help = Inst.Get();
  if (!help || !target || !moveTarget) return;
  Transform* t = help->PlaceFinger3D(help->InterfacePos(target));
  if (!t) return;
  // Both ends are converted once, so the finger does not follow targets that move afterwards.
  const Vector2 to = help->InterfacePos(moveTarget);
  Tweens::LocalMove(t, Vector3(to.x, to.y, 0), time).SetEase(engine::Ease::Linear).SetLoops(-1).SetId(t);
}

void NewHelp::SetFinger3D(const Vector3& target, const Vector3& moveTarget, float time) {
  NewHelp* help = Inst.Get();
  if (!help) return;
  // These coordinates are used as interface positions without camera conversion, and the start's z
  // is dropped: (100, 50, 7) places the finger at (100, 50).
  Transform* t = help->PlaceFinger3D(Vector2(target.x, target.y));
  if (!t) return;
  Tweens::LocalMove(t, moveTarget, time).SetEase(engine::Ease::Linear).SetLoops(-1).SetId(t);
}

void NewHelp::HideFinger3D() {
  NewHelp* help = Inst.Get();
  if (!help) return;
  if (engine::GameObject* node = help->vqfinger()) {
    Tweens::Kill(node->transform());
    // The node is switched off rather than destroyed, because ShowFinger clones it for later
    // steps. The current step and its clone are left alone.
    node->SetActive(false);
  }
}

}  // namespace game
