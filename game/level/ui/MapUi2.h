#pragma once
// The second scripted day's screen: the slider that scrubs the timeline, the driver's card with
// its two check buttons at the plate and face bands, the decision buttons after a check (arrest
// plays the day's end), and the take button for the cash in the trunk once it has been found.
#include "engine/animation/Animator.h"
#include "game/level/ui/TimelineDayUI.h"

namespace game {

using engine::Animator;

class MapUi2 : public TimelineDayUI<MapUi2> {
 public:
  ENGINE_COMPONENT(MapUi2, void)
  static void Describe(engine::TypeBuilder<MapUi2>& t);

  SCREEN_ROOT(MapUi2)
  SCREEN_ROOT_COMPONENT(MapUi2, RectTransform)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(id)
  SCREEN_NODE_COMPONENT(id, RectTransform)
  SCREEN_NODE_COMPONENT(id, CanvasRenderer)
  SCREEN_NODE_COMPONENT(id, Image)
  SCREEN_NODE_COMPONENT(id, Button)
  SCREEN_NODE(id2)
  SCREEN_NODE_COMPONENT(id2, RectTransform)
  SCREEN_NODE_COMPONENT(id2, CanvasRenderer)
  SCREEN_NODE_COMPONENT(id2, Image)
  SCREEN_NODE_COMPONENT(id2, Animator)
  SCREEN_NODE(idSign)
  SCREEN_NODE_COMPONENT(idSign, RectTransform)
  SCREEN_NODE_COMPONENT(idSign, CanvasRenderer)
  SCREEN_NODE_COMPONENT(idSign, Image)
  SCREEN_NODE(name)
  SCREEN_NODE_COMPONENT(name, RectTransform)
  SCREEN_NODE_COMPONENT(name, CanvasRenderer)
  SCREEN_NODE_COMPONENT(name, Image)
  SCREEN_NODE(head)
  SCREEN_NODE_COMPONENT(head, RectTransform)
  SCREEN_NODE_COMPONENT(head, CanvasRenderer)
  SCREEN_NODE_COMPONENT(head, Image)
  SCREEN_NODE_COMPONENT(head, Button)
  SCREEN_NODE(head2)
  SCREEN_NODE_COMPONENT(head2, RectTransform)
  SCREEN_NODE_COMPONENT(head2, CanvasRenderer)
  SCREEN_NODE_COMPONENT(head2, Image)
  SCREEN_NODE_COMPONENT(head2, Animator)
  SCREEN_NODE(headSign)
  SCREEN_NODE_COMPONENT(headSign, RectTransform)
  SCREEN_NODE_COMPONENT(headSign, CanvasRenderer)
  SCREEN_NODE_COMPONENT(headSign, Image)
  SCREEN_NODE(arrest)
  SCREEN_NODE_COMPONENT(arrest, RectTransform)
  SCREEN_NODE_COMPONENT(arrest, CanvasRenderer)
  SCREEN_NODE_COMPONENT(arrest, Image)
  SCREEN_NODE_COMPONENT(arrest, Button)
  SCREEN_NODE(arresticon)
  SCREEN_NODE_COMPONENT(arresticon, RectTransform)
  SCREEN_NODE_COMPONENT(arresticon, CanvasRenderer)
  SCREEN_NODE_COMPONENT(arresticon, Image)
  SCREEN_NODE(relese)
  SCREEN_NODE_COMPONENT(relese, RectTransform)
  SCREEN_NODE_COMPONENT(relese, CanvasRenderer)
  SCREEN_NODE_COMPONENT(relese, Image)
  SCREEN_NODE_COMPONENT(relese, Button)
  SCREEN_NODE(releseicon)
  SCREEN_NODE_COMPONENT(releseicon, RectTransform)
  SCREEN_NODE_COMPONENT(releseicon, CanvasRenderer)
  SCREEN_NODE_COMPONENT(releseicon, Image)
  SCREEN_NODE(Slider)
  SCREEN_NODE_COMPONENT(Slider, RectTransform)
  SCREEN_NODE_COMPONENT(Slider, Slider)
  SCREEN_NODE(Background)
  SCREEN_NODE_COMPONENT(Background, RectTransform)
  SCREEN_NODE_COMPONENT(Background, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Background, Image)
  SCREEN_NODE(Fill)
  SCREEN_NODE_COMPONENT(Fill, RectTransform)
  SCREEN_NODE_COMPONENT(Fill, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Fill, Image)
  SCREEN_NODE(Handle)
  SCREEN_NODE_COMPONENT(Handle, RectTransform)
  SCREEN_NODE_COMPONENT(Handle, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Handle, Image)
  SCREEN_NODE(outpos)
  SCREEN_NODE_COMPONENT(outpos, RectTransform)
  SCREEN_NODE(take)
  SCREEN_NODE_COMPONENT(take, RectTransform)
  SCREEN_NODE_COMPONENT(take, CanvasRenderer)
  SCREEN_NODE_COMPONENT(take, Image)
  SCREEN_NODE_COMPONENT(take, Button)
  SCREEN_NODE(takeicon)
  SCREEN_NODE_COMPONENT(takeicon, RectTransform)
  SCREEN_NODE_COMPONENT(takeicon, CanvasRenderer)
  SCREEN_NODE_COMPONENT(takeicon, Image)

  bool TakeItShow = false;
  bool IsClick = false;
  bool IsArrest = false;
  bool IsTakeIt = false;

  static void ShowTakeItButton();

 protected:
  void Start() override;
  bool DayIsOn() const override;
  void ScrubDay(float value) override;
  // Away from the card the take button belongs to the far end, once the cash has been found.
  void AwayFromTheCard(float value) override;
  bool DecisionsOffered() const override { return IsClick && !IsArrest; }

 private:
  // Letting the offender go decides nothing on this day: only the arrest ends it.
  void Relese() {}
  void Arrest();
  void TakeIt();
};

}  // namespace game
