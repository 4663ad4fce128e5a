#pragma once
// What the screens of the two scripted days share: the slider that scrubs the day's timeline, the
// driver's card that slides in at the plate band and the face band with its two check buttons,
// and the decision buttons once a check has been made. Each day's screen declares its nodes (the
// content check reads them per screen) and adds what happens away from the card.
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/ScreenBase.h"

namespace game {

template <class X>
class TimelineDayUI : public ScreenBase<X> {
 public:
  // The slider's bands, bounds included: the card comes in at the plate and face bands; the far
  // end belongs to the trunk.
  static constexpr float PlateBandMax = 0.1f;
  static constexpr float FaceBandMin = 0.4f;
  static constexpr float FaceBandMax = 0.6f;
  static constexpr float TrunkBandMin = 0.9f;
  static constexpr float MoveTime = 0.5f;

  static void HideSilder() {
    if (X* ui = X::Inst.Get()) Show(ui->vqSlider(), false);
  }

 protected:
  // The day's map: whether it still plays, and the scrub of its timeline to `value` in [0, 1].
  virtual bool DayIsOn() const = 0;
  virtual void ScrubDay(float value) = 0;
  // The slider left both card bands at `value`.
  virtual void AwayFromTheCard(float value) = 0;
  // Whether a slide-in brings back the decision buttons.
  virtual bool DecisionsOffered() const = 0;

  static void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
  }
  static bool InPlateBand(float value) { return value >= 0.0f && value <= PlateBandMax; }
  static bool InFaceBand(float value) { return value >= FaceBandMin && value <= FaceBandMax; }

  // The card starts out of sight at "outpos" and slides in at once.
  void Start() override {
    X& ui = self();
    if (engine::Transform* bg = ui.vqbgTransform(); bg && ui.vqoutposTransform())
      bg->SetLocalPosition(ui.vqoutposTransform()->localPosition());
    if (Slider* s = ui.vqSlider_Slider()) this->Listen(s->onValueChanged, &TimelineDayUI::OnSliderValue);
    if (Button* b = ui.vqhead_Button()) this->Listen(b->onClick, &TimelineDayUI::Head);
    if (Button* b = ui.vqid_Button()) this->Listen(b->onClick, &TimelineDayUI::IdCheck);
    MoveIn();
  }

  // The screen belongs to its day: once the map is gone it has nothing left to scrub.
  void Update() override {
    if (!DayIsOn()) X::Close();
  }

  void OnClose() override {
    if (engine::Transform* bg = self().vqbgTransform()) engine::Tweens::Kill(bg);
  }

  void MoveIn() {
    X& ui = self();
    engine::Transform* bg = ui.vqbgTransform();
    if (bg) engine::Tweens::Kill(bg);
    for (engine::Animator* a : {ui.vqhead2_Animator(), ui.vqid2_Animator()})
      if (a) a->SetEnabled(false);
    if (bg) {
      engine::Tweens::LocalMoveX(bg, 0.0f, MoveTime).OnComplete(this->Guard([this] {
        if (!DecisionsOffered()) return;
        Show(self().vqrelese(), true);
        Show(self().vqarrest(), true);
      }));
    }
    if (Slider* s = ui.vqSlider_Slider()) SetCheckPictures(s->value());
    Show(ui.vqSlider(), true);
  }

  void MoveOut() {
    X& ui = self();
    engine::Transform* bg = ui.vqbgTransform();
    if (bg) engine::Tweens::Kill(bg);
    Show(ui.vqrelese(), false);
    Show(ui.vqarrest(), false);
    if (engine::Transform* out = ui.vqoutposTransform(); bg && out)
      engine::Tweens::LocalMoveX(bg, out->localPosition().x, MoveTime);
  }

 private:
  X& self() { return static_cast<X&>(*this); }
  const X& self() const { return static_cast<const X&>(*this); }

  static bool Checkable(Button* b) { return b && b->interactable(); }

  void OnSliderValue(float value) {
    ScrubDay(value);
    if (InPlateBand(value) || InFaceBand(value)) {
      MoveIn();
      return;
    }
    AwayFromTheCard(value);
    MoveOut();
  }

  // The card shows the button of the band's check and the resting picture of the other one; a
  // check already made keeps its picture for the rest of the day.
  void SetCheckPictures(float value) {
    X& ui = self();
    const bool face = InFaceBand(value);
    const bool plate = InPlateBand(value);
    if (!face && !plate) return;
    if (Checkable(ui.vqhead_Button())) {
      Show(ui.vqhead(), face);
      Show(ui.vqhead2(), !face);
    }
    if (Checkable(ui.vqid_Button())) {
      Show(ui.vqid(), plate);
      Show(ui.vqid2(), !plate);
    }
  }

  // A check stamps its side of the card for the day and offers the decision.
  void Check(Button* button, engine::GameObject* prompt, engine::GameObject* stamp, engine::Animator* stampAnim) {
    if (button) button->SetInteractable(false);
    Show(prompt, false);
    Show(stamp, true);
    if (stampAnim) stampAnim->SetEnabled(true);
    Show(self().vqrelese(), true);
    Show(self().vqarrest(), true);
    self().IsClick = true;
  }
  void Head() {
    X& ui = self();
    Check(ui.vqhead_Button(), ui.vqhead(), ui.vqhead2(), ui.vqhead2_Animator());
  }
  // The plate check (`Id` would hide the engine's object id).
  void IdCheck() {
    X& ui = self();
    Check(ui.vqid_Button(), ui.vqid(), ui.vqid2(), ui.vqid2_Animator());
  }
};

}  // namespace game
