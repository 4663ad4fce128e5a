#pragma once
// The speed gauge over one car: a copy of the screen's "speedItem" that fills over one second of
// laser contact and then shows the car's speed, yellow above the day's limit and green at or
// below it. Owned by its car; the copy itself is a node of the screen and goes with it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ScanCar;

class ScanCarUIItem {
 public:
  ScanCarUIItem(engine::GameObject* item, ScanCar* car);

  // Seconds of laser contact that fill a gauge.
  static constexpr float FillTime = 1.0f;
  static engine::Color Green() { return {0, 1, 0, 1}; }

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::RectTransform> RectTransform;
  engine::Handle<engine::Image> speed;
  engine::Handle<engine::Text> value;
  engine::Color yellow{1, 0.78f, 0, 1};
  engine::Handle<ScanCar> car;
  float time = 0;
  engine::Handle<engine::Camera> UICamera;
  engine::Handle<engine::Transform> canvs;

  void Update();
  void Reset();
  void UpdatePos();
  void SetVisible(bool able);
  bool IsVisible() const;
};

}  // namespace game
