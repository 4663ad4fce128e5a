#pragma once
// The first scripted day's screen: a slider that scrubs the day's timeline, the driver's card
// that slides in at the plate band and the face band with its two check buttons, and the
// decision buttons once a check has been made. At the far end the slider shows the trunk hint.
#include "engine/animation/Animator.h"
#include "game/core/ScreenBase.h"

namespace game {

using engine::Animator;

class MapUi1 : public ScreenBase<MapUi1> {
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

  // The slider's bands, bounds included: the card comes in at the plate and face bands, the
  // trunk is offered at the far end.
  static constexpr float PlateBandMax = 0.1f;
  static constexpr float FaceBandMin = 0.4f;
  static constexpr float FaceBandMax = 0.6f;
  static constexpr float TrunkBandMin = 0.9f;
  static constexpr float MoveTime = 0.5f;

  bool IsClick = false;

  static void HideSilder();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  void OnSliderValue(float value);
  void Head();
  // The plate check (`Id` would hide the engine's object id).
  void IdCheck();
  // The release and arrest buttons of this day decide nothing: the trunk ends it.
  void Relese() {}
  void Arrest() {}
  void MoveIn();
  void MoveOut();
  void SetCheckPictures(float value);

};

}  // namespace game
