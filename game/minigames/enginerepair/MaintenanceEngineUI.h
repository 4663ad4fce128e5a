#pragma once
// The engine-repair screen: one swipe per pair of ports. A swipe is judged when the finger lifts:
// sampled every few pixels along the straight line from press to last point, it must cross
// exactly two ports, of one colour and on the two sides of the engine. A right swipe places a
// pipe and fills the bar; a wrong one flashes the line red and blocks input for a moment.
#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "game/core/ScreenBase.h"
#include "game/minigames/common/SwipeGesture.h"
#include "game/minigames/common/SwipeTrail.h"

namespace engine {
class Camera;
}

namespace game {

using engine::LineRenderer;

class MaintenanceEngine;
class MaintenanceEngine_Port;

class MaintenanceEngineUI : public ScreenBase<MaintenanceEngineUI> {
 public:
  ENGINE_COMPONENT(MaintenanceEngineUI, void)
  static void Describe(engine::TypeBuilder<MaintenanceEngineUI>& t);

  SCREEN_ROOT(MaintenanceEngineUI)
  SCREEN_ROOT_COMPONENT(MaintenanceEngineUI, RectTransform)
  SCREEN_NODE(linerenderer)
  SCREEN_NODE_COMPONENT(linerenderer, RectTransform)
  SCREEN_NODE_COMPONENT(linerenderer, LineRenderer)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, RectTransform)
  SCREEN_NODE_COMPONENT(progress, CanvasRenderer)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, RectTransform)
  SCREEN_NODE_COMPONENT(content, CanvasRenderer)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, RectTransform)
  SCREEN_NODE(Arrow)
  SCREEN_NODE_COMPONENT(Arrow, RectTransform)
  SCREEN_NODE_COMPONENT(Arrow, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Arrow, Image)

 public:
  // The step, in screen pixels, at which a finished swipe is sampled.
  static constexpr float cheakDis = 10;
  // How far the ray through a sample looks for a port.
  static constexpr float RayLength = 100;
  // How long a wrong swipe stays red before the next one.
  static constexpr float WrongTime = SwipeTrail::WrongTime;
  // The help finger's glide from one port to its partner.
  static constexpr float HelpTime = 2;

  engine::Handle<engine::Camera> ui;
  uint32_t layerMask = 0;
  engine::Handle<MaintenanceEngine> maintenanceEngine;
  int maxFinishPort = 3;
  int nowFinishPort = 0;
  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  engine::Vector2 mouseDown{0, 0};
  engine::Vector2 mouseMove{0, 0};
  engine::Handle<engine::GameObject> lastPort;
  std::array<engine::Handle<MaintenanceEngine_Port>, 2> port;
  int portIndex = 0;
  bool IsCut = false;

  // The open screen, or a new one for `engine`.
  static MaintenanceEngineUI* Create(MaintenanceEngine* engine);
  // One more pair joined.
  void UpdateProgress();

  // The drawn line: point `index` under the screen point `pos`; `clear` starts a new green line.
  void SetPos(int index, engine::Vector2 pos, bool clear);
  // Red with "Common:Wrong", and input blocked for a moment.
  void SetWrongLine();
  void HideLine();

  // The points of the segment from press to last point at which the swipe looks for ports.
  static std::vector<engine::Vector2> Samples(engine::Vector2 from, engine::Vector2 to);

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  void ShowHelp();
  void Press(const SwipeGesture::Frame& f);
  void Judge(bool tapped);
  // Records the port under one sample; false once the swipe has met a third port.
  bool Sample(engine::Vector2 point);
  bool IsRight() const;
  void Join();

  // Only a release whose press this screen saw is judged: a press that fell in the blocked time
  // after a wrong swipe would otherwise be judged from the old swipe's press point.
  SwipeGesture gesture;
  SwipeTrail trail;
};

}  // namespace game
