// A scripted day: a timeline scrubbed to frames like a slider would, then played on with signals.
#include <cstdio>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

// Prints each signal with the director's time. Signal uses the director without a null check, so
// both components must sit on the same object.
class Map : public Component {
  ENGINE_COMPONENT(Map, void)
  static void Describe(TypeBuilder<Map>& t) { t.Method("Signal", &Map::Signal); }
  void Signal(std::string what) { std::printf("  signal %s at %.3f s\n", what.c_str(), GetComponent<PlayableDirector>()->time()); }
};

int main() {
  Engine engine;
  GameObject* map = GameObject::Create("Map");
  GameObject* anchor = GameObject::Create("cameraPos", map->transform());
  GameObject* smoke = GameObject::Create("smoke", map->transform());
  map->AddComponent<Map>();
  auto* director = map->AddComponent<PlayableDirector>();
  // The loop below sets the time by hand, so the director must not start by itself.
  director->playOnAwake = false;
  director->SetTimeline(TimelineAsset::FromJson(nlohmann::json::parse(R"({
    "duration": 12,
    "tracks": [
      {"type": "transform", "target": "cameraPos", "curves": [{"type": "Transform", "property": "localPosition",
        "keys": [{"t": 0, "v": [0, 2, -5]}, {"t": 12, "v": [6, 2, -5]}]}]},
      {"type": "activation", "target": "smoke", "clips": [{"start": 5, "end": 9}]},
      {"type": "signal", "signals": [{"time": 7.5, "method": "Signal", "arg": "ShowSliderUI"},
                                     {"time": 11, "method": "Signal", "arg": "ShowGameResult"}]}]})"),
                                              "day"));
  // Frames count 60 to the second, so these are 5, 7.5 and 10 s. The smoke clip spans 5 to 9 s:
  // 7.5 lies inside it and 10 lies after it.
  for (float frame : {300.0f, 450.0f, 600.0f}) {
    director->SetTime(frame / 60.0f);
    // Evaluate applies the new time to the objects, as no engine step runs in this loop.
    director->Evaluate();
    director->Pause();
    std::printf("frame %.0f: camera x %.2f, smoke %s\n", frame, anchor->transform()->localPosition().x,
                smoke->activeSelf() ? "on" : "off");
  }
  std::printf("resume from frame 650:\n");
  // This is about 10.83 s, past the signal at 7.5 and just before the one at 11. The 2 s run that
  // follows is long enough to cross that signal and the end at 12.
  director->SetTime(650.0 / 60.0);
  director->Evaluate();
  director->Play();
  engine.RunSeconds(2.0f);
  std::printf("end: time %.2f of %.2f\n", director->time(), director->duration());
  return 0;
}
