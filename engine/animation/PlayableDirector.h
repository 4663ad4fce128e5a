#pragma once
// Plays a timeline on its object: a time that runs while playing, and an evaluation that puts
// every bound object in that time's pose.
//
// Signals: playing forward from time a to b sends the signals in (a, b], each once and in order,
// however long the frame (and once per pass when looping); a play from time 0 also sends those at
// 0. Setting the time or evaluating sends none, so scrubbing never fires signals; resuming after a
// jump to t sends only the signals after t. A signal handler that jumps, pauses or stops the
// director ends the sending for that frame.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class PlayState { Stopped, Paused, Playing };
// At the end: hold the last pose and keep playing, start over, or stop (back to time 0).
enum class DirectorWrapMode { Hold, Loop, None };

class PlayableDirector : public Component {
  ENGINE_COMPONENT(PlayableDirector, void)
  static void Describe(TypeBuilder<PlayableDirector>& t);

  bool playOnAwake = true;
  bool useUnscaledTime = false;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;

  const std::shared_ptr<const TimelineAsset>& timeline() const { return asset_; }
  void SetTimeline(std::shared_ptr<const TimelineAsset> a);
  std::string timelinePath() const { return path_; }
  // A missing or bad file is logged (naming it) and leaves no timeline.
  void SetTimelinePath(const std::string& path);

  double time() const { return time_; }
  // Jumps without evaluating and without signals (clamped to 0..duration).
  void SetTime(double t);
  double duration() const { return asset_ ? asset_->duration() : 0; }
  PlayState state() const { return state_; }

  // Plays from the current time (0 after a stop).
  void Play();
  void Pause();
  void Resume() { Play(); }
  // Back to time 0, not playing.
  void Stop();
  // Puts every bound object in the pose of the current time now.
  void Evaluate();

  // Binds the track named `track` to `target` instead of its path.
  void SetGenericBinding(const std::string& track, GameObject* target);
  GameObject* ResolveTarget(const TimelineTrack& track) const;

  // One frame of `seconds` (the animation service calls it).
  void Advance(float seconds);

  int wrapIndex() const { return static_cast<int>(extrapolationMode); }
  void SetWrapIndex(int w);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void EvaluateAt(double t);
  void SendSignals(double from, double to, bool includeStart);

  std::shared_ptr<const TimelineAsset> asset_;
  std::string path_;
  std::unordered_map<std::string, Handle<GameObject>> bindings_;
  double time_ = 0;
  PlayState state_ = PlayState::Stopped;
  bool fromStart_ = true;  // the next advance starts at 0 after a stop or a play from 0
  int jumps_ = 0;          // bumped by every jump, pause and stop, so signals stop after one
  bool started_ = false;
};

}  // namespace engine
