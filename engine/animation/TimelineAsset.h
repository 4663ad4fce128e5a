#pragma once
// A scripted scene for a director: tracks bound to objects below the director's object.
//
// {"duration": 12,
//  "tracks": [
//   {"type": "activation", "name": "smoke", "target": "smoke1", "clips": [{"start": 1, "end": 3}]},
//   {"type": "animation", "target": "cameraPos", "clips": [{"start": 0, "end": 5, "clip": {...} or "Anim/Path", "clipIn": 0}]},
//   {"type": "transform", "target": "car", "curves": [...]},  (one clip of curves from time 0)
//   {"type": "animator", "target": "offender", "clips": [{"start": 2, "end": 4, "state": "walk", "layer": 0}]},
//   {"type": "signal", "target": "", "signals": [{"time": 7.5, "method": "ShowSliderUI", "arg": 1}]}]}
// A target is a path below the director's object ("" is the director's object itself).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class TrackType { Activation, Animation, Animator, Signal };

struct TimelineClip {
  double start = 0;
  double end = 0;
  double clipIn = 0;                          // animation: clip time at the start
  std::shared_ptr<const AnimationClip> clip;  // animation
  std::string state;                          // animator
  int layer = -1;                             // animator
};

struct TimelineSignal {
  double time = 0;
  std::string method;
  EventArg arg;
};

struct TimelineTrack {
  TrackType type = TrackType::Activation;
  std::string name;
  std::string target;
  std::vector<TimelineClip> clips;      // sorted by start
  std::vector<TimelineSignal> signals;  // sorted by time
};

class TimelineAsset {
 public:
  // Loaded once per process. Throws std::runtime_error naming the file and the track at fault.
  static std::shared_ptr<const TimelineAsset> Load(const std::string& path);
  static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& j, const std::string& source);
  static void ClearCache();

  const std::string& source() const { return source_; }
  // The given duration, or the end of the last clip or signal.
  double duration() const { return duration_; }
  const std::vector<TimelineTrack>& tracks() const { return tracks_; }

 private:
  std::string source_;
  double duration_ = 0;
  std::vector<TimelineTrack> tracks_;
};

}  // namespace engine
