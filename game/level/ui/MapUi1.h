#pragma once
// The first scripted day's screen: a slider that scrubs the day's timeline, the driver's card
// that slides in at the plate band and the face band with its two check buttons, and the
// decision buttons once a check has been made. At the far end the slider shows the trunk hint.
#include "engine/animation/Animator.h"
#include "game/level/ui/TimelineDayUI.h"

namespace game {

using engine::Animator;

class MapUi1 : public TimelineDayUI<MapUi1> {
 public:
  ENGINE_COMPONENT(MapUi1, void)
  static void Describe(engine::TypeBuilder<MapUi1>& t);

  SCREEN_ROOT(MapUi1)
  SCREEN_ROOT_COMPONENT(MapUi1, RectTransform)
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
  SCREEN_NODE(relese)
  SCREEN_NODE_COMPONENT(relese, RectTransform)
  SCREEN_NODE_COMPONENT(relese, CanvasRenderer)
  SCREEN_NODE_COMPONENT(relese, Image)
  SCREEN_NODE_COMPONENT(relese, Button)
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

  bool IsClick = false;

 protected:
  bool DayIsOn() const override;
  void ScrubDay(float value) override;
  // Away from the card the slider's far end shows the trunk hint.
  void AwayFromTheCard(float value) override;
  bool DecisionsOffered() const override { return IsClick; }

 private:
  // The release and arrest buttons of this day decide nothing: the trunk ends it.
  void Relese() {}
  void Arrest() {}
};

}  // namespace game
