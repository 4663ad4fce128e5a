#pragma once
// The smallest scene the automation tests need: a few tappable screen rectangles standing in
// for interface buttons, a slider, a label, a hidden popup and a 3D node, with the locator and
// hit test a real interface adapter would give the driver.
#include <string>
#include <vector>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Json.h"

namespace testscene {

// A screen rectangle that counts taps: a press and a release both inside it.
class TestButton : public engine::Component {
  ENGINE_COMPONENT(TestButton, void)
  static void Describe(engine::TypeBuilder<TestButton>& t);

  engine::Vector2 min{0, 0};
  engine::Vector2 size{100, 100};
  int clicks = 0;
  engine::Vector2 lastDown{-1, -1};
  engine::Vector2 lastUp{-1, -1};
  int moves = 0;
  int backPresses = 0;
  void Click() { ++clicks; }
  void AddClicks(int n) { clicks += n; }

  bool Contains(engine::Vector2 p) const;

 protected:
  void Update() override;

 private:
  bool pressedInside_ = false;
};

class TestLabel : public engine::Component {
  ENGINE_COMPONENT(TestLabel, void)
  static void Describe(engine::TypeBuilder<TestLabel>& t) {
    t.Field("text", &TestLabel::text).Field("target", &TestLabel::target).Field("color", &TestLabel::color);
  }
  std::string text = "100";
  engine::Handle<engine::GameObject> target;
  engine::Color color;
};

// Named "Slider" so the driver's fallback (Slider.value) reaches it without an adapter.
class Slider : public engine::Component {
  ENGINE_COMPONENT(Slider, void)
  static void Describe(engine::TypeBuilder<Slider>& t) { t.Property("value", &Slider::value, &Slider::SetValue); }
  float value() const { return value_; }
  void SetValue(float v);
  int changes = 0;

 private:
  float value_ = 0.5f;
};

// Shows its object's child "Popup" after a delay, as a screen that opens later would.
class DelayedOpener : public engine::Component {
  ENGINE_COMPONENT(DelayedOpener, void)
  static void Describe(engine::TypeBuilder<DelayedOpener>& t) { t.Method("OpenLater", &DelayedOpener::OpenLater); }
  void OpenLater(float seconds);
};

// Canvas/LevelUI/{arrest, relese, moneyValue, slider}, Canvas/Popup (inactive) with ok, World/Car.
void Build();
// The locator ("ui": a TestButton's centre) and the hit test (topmost active TestButton).
void Wire(engine::AutomationDriver& driver);
// "Scene::PickName": a driver name picked with the engine's random source.
void RegisterCommands(engine::AutomationDriver& driver);

extern const std::vector<std::string> kNames;

}  // namespace testscene
