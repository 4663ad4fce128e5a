#pragma once
// What the automation driver needs from modules it does not link: where a node is on screen
// (interface widgets, colliders seen by the main camera), what a touch at a point would hit,
// sliders, screenshots, the SDK stand-ins and their event logs. Whoever wires the app fills
// these in (see engine/automation/adapters/ for the ones that exist); an unset seam makes
// its verbs answer with an error that says so.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;

// The screen pixel (origin bottom left) a tap on `node` aims at, or nullopt when the node is
// not of this locator's kind (an interface locator given a 3D object, for example). May throw
// VerbError for a node of its kind that cannot be tapped (a widget with no size).
using NodeLocator = std::function<std::optional<Vector2>(GameObject& node)>;

// The screen rectangle (origin bottom left) a node is drawn in, or nullopt when it is not of
// this kind; for taps and drags at a point of a node ("Canvas/LevelUI//Slider@0,0.5").
using NodeRectLocator = std::function<std::optional<Rect>(GameObject& node)>;

// The object a touch at `pixel` reaches first (the interface's raycast, then colliders), or
// null when it reaches nothing.
using HitTest = std::function<GameObject*(Vector2 pixel)>;

// Moves a slider to `value` as a player's drag would, notifying its listeners. Throws VerbError
// when the node has no slider.
using SliderSetter = std::function<void(GameObject& node, float value)>;

// Writes the current frame as a PNG. Throws VerbError when it cannot (no window, bad path).
using ScreenshotWriter = std::function<void(const std::string& path)>;

// The SDK stand-ins, as far as a scenario drives them.
struct SdkControl {
  std::function<void()> makeReady;
  // The ad on screen: watched to the end (with its reward), closed early, or failed with a code.
  // False when no ad is on screen.
  std::function<bool()> completeAd;
  std::function<bool()> closeAd;
  std::function<bool(int errorCode)> failAd;
  std::function<nlohmann::json()> state;  // optional: ready flag, ad on screen, ...
};

// An ordered log a scenario can read "since a mark" (analytics records, SDK calls).
struct EventSource {
  std::function<std::uint64_t()> position;              // where the next entry will go
  std::function<nlohmann::json(std::uint64_t)> since;  // entries at or after a position, as a JSON list
};

}  // namespace engine
