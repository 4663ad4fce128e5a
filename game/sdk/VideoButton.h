#pragma once
// On every rewarded-video button: the button is usable, and shows the video icon, only while a
// video is available; otherwise it shows a waiting indicator. An Observer of the gateway's
// readiness listeners.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/Action.h"

namespace game {

class VideoButton : public engine::Component {
 public:
  ENGINE_COMPONENT(VideoButton, void)
  static void Describe(engine::TypeBuilder<VideoButton>& t);

  engine::Handle<engine::GameObject> icon;
  engine::Handle<engine::GameObject> connect;
  engine::Handle<engine::Button> button;

  void UpdateButton(bool IsReady);
  // Stop following readiness (an offer used or declined); harmless when already stopped.
  void RemoveRewardedVideoListen();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Keyed by this button, calling through a handle, so the gateway's list never reaches a
  // button that is gone.
  ReadyAction Listener();
};

}  // namespace game
