#pragma once
// The countdown badge shown three seconds before an idle-time interstitial.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class InterstitialTips : public engine::Component {
 public:
  ENGINE_COMPONENT(InterstitialTips, void)
  static void Describe(engine::TypeBuilder<InterstitialTips>& t) {
    t.Field("MaxTime", &InterstitialTips::MaxTime).Field("nowTime", &InterstitialTips::nowTime);
  }

  static engine::Handle<InterstitialTips> Inst;
  static InterstitialTips* Create();
  static void ShowTips(float time);
  static void HideTips();
  static void Close();

  float MaxTime = 0;
  float nowTime = 0;
  bool showing = false;

 protected:
  void Update() override;
};

}  // namespace game
