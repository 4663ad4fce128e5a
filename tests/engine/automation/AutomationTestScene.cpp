/*
 * Builds the object tree the automation tests act on and connects it to a driver. Build makes the
 * objects, Wire teaches the driver where a button is and what lies under a point, and
 * RegisterCommands adds a random pick. Buttons poll the current engine's input in Update and keep
 * counters that scripts read back by their registered names.
 */
#include "AutomationTestScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

namespace testscene {

// A pick is an index into this list, so changing its order or length changes which names a given
// seed yields.
const std::vector<std::string> kNames = {"Ann", "Bob", "Cleo", "Dan", "Eve", "Finn", "Gus", "Hana"};

// These strings are what scripts write after the type name, as in TestButton.clicks, so renaming
// one breaks the scripts that use it.
void TestButton::Describe(TypeBuilder<TestButton>& t) {
  t.Field("min", &TestButton::min)
      .Field("size", &TestButton::size)
      .Field("clicks", &TestButton::clicks)
      .Field("lastDown", &TestButton::lastDown)
      .Field("lastUp", &TestButton::lastUp)
      .Field("moves", &TestButton::moves)
      .Field("backPresses", &TestButton::backPresses)
      .Method("Click", &TestButton::Click)
      .Method("AddClicks", &TestButton::AddClicks);
}

// All four edges count as inside: a button at (100, 100) sized (200, 100) contains (300, 200).
bool TestButton::Contains(Vector2 p) const {
  return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
}

// A press decides whether this button owns the gesture, and a release counts as a click only if it
// does and the pointer is still inside.
void TestButton::Update() {
  Input& in = Engine::Current().input();
  if (in.backKeyDown()) ++backPresses;
  if (in.pointerDown()) {
    pressedInside_ = Contains(in.pointerPosition());
    if (pressedInside_) lastDown = in.pointerPosition();
  } else if (in.pointerHeld() && pressedInside_ && in.pointerDelta() != Vector2{0, 0}) {
    // Counts frames with movement, not distance, and goes on counting after the pointer leaves the
    // rectangle.
    ++moves;
  }
  // Kept apart from the chain above so that a press and release reported in the same frame still
  // make a click.
  if (in.pointerUp() && pressedInside_) {
    lastUp = in.pointerPosition();
    if (Contains(in.pointerPosition())) ++clicks;
    pressedInside_ = false;
  }
}

// Out-of-range input is stored as the nearest end, so 1.7 becomes 1. The counter rises on every
// call, even if the value stays the same.
void Slider::SetValue(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  ++changes;
}

void DelayedOpener::OpenLater(float seconds) {
  Invoke(seconds, [this] {
    // The popup is looked up when the delay ends, not when it is requested; if there is none,
    // nothing happens.
    if (Transform* popup = transform()->Find("Popup")) popup->gameObject()->SetActive(true);
  });
}

namespace {
GameObject* Button(const char* name, Transform* parent, Vector2 min, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* b = go->AddComponent<TestButton>();
  b->min = min;
  b->size = size;
  return go;
}
}  // namespace

void Build() {
  TypeRegistry::Add<TestButton>();
  TypeRegistry::Add<TestLabel>();
  TypeRegistry::Add<Slider>();
  TypeRegistry::Add<DelayedOpener>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<DelayedOpener>();
  GameObject* level = GameObject::Create("LevelUI", canvas->transform());
  Button("arrest", level->transform(), {100, 100}, {200, 100});
  Button("relese", level->transform(), {400, 100}, {200, 100});
  GameObject::Create("moneyValue", level->transform())->AddComponent<TestLabel>();
  GameObject::Create("slider", level->transform())->AddComponent<Slider>();
  GameObject* popup = GameObject::Create("Popup", canvas->transform());
  Button("ok", popup->transform(), {300, 800}, {400, 200});
  // Hiding the parent is enough to make the ok button inside it refuse taps as inactive.
  popup->SetActive(false);
  GameObject* world = GameObject::Create("World");
  GameObject* car = GameObject::Create("Car", world->transform());
  car->transform()->SetLocalPosition({1, 2, 3});
}

void Wire(AutomationDriver& driver) {
  driver.AddNodeLocator("ui", [](GameObject& node) -> std::optional<Vector2> {
    auto* b = node.GetComponent<TestButton>();
    if (!b) return std::nullopt;
    // For the arrest button this is (100, 100) + (200, 100) * 0.5 = (200, 150).
    return b->min + b->size * 0.5f;
  });
  driver.SetRectLocator([](GameObject& node) -> std::optional<Rect> {
    auto* b = node.GetComponent<TestButton>();
    if (!b) return std::nullopt;
    return Rect{b->min.x, b->min.y, b->size.x, b->size.y};
  });
  driver.SetHitTest([](Vector2 p) -> GameObject* {
    // Later objects draw over earlier ones.
    GameObject* top = nullptr;
    // Runs through the whole list without stopping early, so the last match wins; null means no
    // button is under the point.
    for (GameObject* go : World::Current().AllObjects(false))
      if (auto* b = go->GetComponent<TestButton>(); b && b->Contains(p)) top = go;
    return top;
  });
}

void RegisterCommands(AutomationDriver& driver) {
  driver.RegisterCommand("Scene::PickName", [] {
    // The upper bound passed is the list size, 8, so this relies on RangeInt leaving that bound
    // out.
    return kNames[static_cast<size_t>(Random::RangeInt(0, static_cast<int>(kNames.size())))];
  });
}

}  // namespace testscene
