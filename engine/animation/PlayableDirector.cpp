/*
 * Drives a timeline against scene objects. Each Advance moves the time, poses the targets through
 * EvaluateAt, then sends the signals passed on the way, so handlers see the scene already in its
 * new pose. Both steps can run code that destroys the director, jumps it or swaps its timeline.
 * They therefore hold a handle to the director and their own reference to the asset, and Advance
 * and SendSignals compare jumps_ with a copy taken earlier to notice that the time they work with
 * is out of date.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/animation/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& t) {
  t.Property("timeline", &PlayableDirector::timelinePath, &PlayableDirector::SetTimelinePath)
      .Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Field("useUnscaledTime", &PlayableDirector::useUnscaledTime)
      .Property("wrapMode", &PlayableDirector::wrapIndex, &PlayableDirector::SetWrapIndex)
      .Method("Play", &PlayableDirector::Play)
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Stop", &PlayableDirector::Stop);
}

void PlayableDirector::SetWrapIndex(int w) { extrapolationMode = static_cast<DirectorWrapMode>(std::clamp(w, 0, 2)); }

// Rewinds but leaves the play state alone: a playing director goes on with the new timeline from
// 0. Bumping jumps_ ends a signal run in progress over the old one.
void PlayableDirector::SetTimeline(std::shared_ptr<const TimelineAsset> a) {
  asset_ = std::move(a);
  path_ = asset_ ? asset_->source() : std::string();
  time_ = 0;
  fromStart_ = true;
  ++jumps_;
}

void PlayableDirector::SetTimelinePath(const std::string& path) {
  if (path.empty()) {
    SetTimeline(nullptr);
    return;
  }
  try {
    SetTimeline(TimelineAsset::Load(path));
  } catch (const std::exception& e) {
    Log::Error(e.what());
    SetTimeline(nullptr);
  }
  // Set last because SetTimeline overwrites path_ with the asset's source, or clears it after a
  // failed load; the property then still reads back what was assigned.
  path_ = path;
}

void PlayableDirector::OnEnable() {
  AnimationService::Get().Add(this);
  // On the first enable started_ is still false and Start does the playing. Later enables restart
  // a stopped director, while a paused one stays paused.
  if (started_ && playOnAwake && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::Start() {
  started_ = true;
  if (playOnAwake && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::OnDisable() {
  if (Engine::TryCurrent()) AnimationService::Get().Remove(this);
}

void PlayableDirector::SetTime(double t) {
  time_ = std::clamp(t, 0.0, duration());
  // Only a jump to exactly 0 makes signals at 0 due again; after a jump to 3, a signal at 3 is not
  // sent.
  fromStart_ = time_ == 0;
  ++jumps_;
}

void PlayableDirector::Play() {
  // From wherever the time stands: a scene scrubbed to a frame plays on from that frame.
  state_ = PlayState::Playing;
}

void PlayableDirector::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
  ++jumps_;
}

void PlayableDirector::Stop() {
  state_ = PlayState::Stopped;
  time_ = 0;
  fromStart_ = true;
  ++jumps_;
}

void PlayableDirector::SetGenericBinding(const std::string& track, GameObject* target) { bindings_[track] = target; }

GameObject* PlayableDirector::ResolveTarget(const TimelineTrack& track) const {
  // An entry in the map settles the matter even when its object is gone: the result is then null,
  // with no fallback to the track's path.
  if (auto it = bindings_.find(track.name); it != bindings_.end()) return it->second.Get();
  if (track.target.empty()) return gameObject();
  Transform* t = transform()->Find(track.target);
  return t ? t->gameObject() : nullptr;
}

void PlayableDirector::Evaluate() { EvaluateAt(time_); }

void PlayableDirector::EvaluateAt(double t) {
  if (!asset_) return;
  Handle<PlayableDirector> self(this);
  const auto asset = asset_;  // kept alive while tracks call into the scene
  for (const TimelineTrack& track : asset->tracks()) {
    if (!self) return;
    // Skipping tracks without clips is also what makes the front() call below valid.
    if (track.type == TrackType::Signal || track.clips.empty()) continue;
    GameObject* target = ResolveTarget(track);
    if (!target) continue;
    switch (track.type) {
      case TrackType::Activation: {
        bool on = false;
        for (const TimelineClip& c : track.clips)
          // The last clip stays on when the timeline holds at its end.
          if (t >= c.start && (t < c.end || (t >= duration() && c.end >= duration()))) on = true;
        target->SetActive(on);
        break;
      }
      case TrackType::Animation: {
        // Inside a clip: its pose; between clips: the last one that ended holds; before all: the first.
        const TimelineClip* use = &track.clips.front();
        // The value for times before the first clip. With start 2, end 5 and clipIn 0.5, t = 1
        // samples 0.5, t = 4 samples 2.5, and t = 9 holds at 3.5.
        double local = use->clipIn;
        for (const TimelineClip& c : track.clips) {
          // Ending the scan here relies on the clips being sorted by start; where clips overlap,
          // the later start wins.
          if (t < c.start) break;
          use = &c;
          local = std::min(t, c.end) - c.start + c.clipIn;
        }
        if (use->clip) use->clip->Sample(target, local);
        break;
      }
      case TrackType::Animator: {
        Animator* animator = target->GetComponent<Animator>();
        if (!animator || !animator->controller()) break;
        for (const TimelineClip& c : track.clips) {
          if (t < c.start || t > c.end) continue;
          const auto& layers = animator->controller()->layers();
          int layer = c.layer;
          // A negative layer means the first layer that has a state of this name; if none has,
          // layer stays negative and the check below drops the clip.
          for (size_t i = 0; layer < 0 && i < layers.size(); ++i)
            if (layers[i].FindState(c.state) >= 0) layer = static_cast<int>(i);
          if (layer < 0 || layer >= static_cast<int>(layers.size())) break;
          const int state = layers[static_cast<size_t>(layer)].FindState(c.state);
          const auto& clip = state >= 0 ? layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].clip : nullptr;
          const double length = clip ? clip->length() : 0.0;
          // Play is given the position as a fraction of the state's clip: t = 3 in a clip with
          // start 2, clipIn 0.5 and a length of 2 s gives 0.75. A state without a clip, or with
          // one of no length, gets 0.
          animator->Play(c.state, layer, length > 0 ? static_cast<float>((t - c.start + c.clipIn) / length) : 0.0f);
          break;
        }
        break;
      }
      case TrackType::Signal: break;
    }
  }
}

// Gathers the due signals of all tracks first, so that signals from different tracks go out in
// time order; the stable sort keeps track order for equal times. The pointers in Due point into
// the asset, which the local copy keeps alive if a handler replaces the timeline.
void PlayableDirector::SendSignals(double from, double to, bool includeStart) {
  struct Due {
    double time;
    const TimelineTrack* track;
    const TimelineSignal* signal;
  };
  std::vector<Due> due;
  for (const TimelineTrack& track : asset_->tracks())
    for (const TimelineSignal& s : track.signals)
      if ((s.time > from || (includeStart && s.time == from)) && s.time <= to) due.push_back({s.time, &track, &s});
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
  Handle<PlayableDirector> self(this);
  const auto asset = asset_;
  const int jumps = jumps_;
  for (const Due& d : due) {
    GameObject* target = ResolveTarget(*d.track);
    if (target && EventDispatch::Send(target, d.signal->method, d.signal->arg) == 0)
      Log::Warning("timeline \"", asset->source(), "\" signal \"", d.signal->method, "\" has no receiver on \"",
                   target->transform()->Path(), "\"");
    // Checked after every signal. The handle comes first, because the other tests read members of
    // a director the handler may have destroyed.
    if (!self || jumps_ != jumps || state_ != PlayState::Playing || asset_ != asset) return;
  }
}

void PlayableDirector::Advance(float seconds) {
  if (!asset_ || state_ != PlayState::Playing) return;
  const double d = duration();
  double from = time_;
  const bool includeStart = fromStart_;
  // Cleared before any outside code runs, so that a Stop or SetTime(0) made from there can set it
  // again for the next advance.
  fromStart_ = false;
  double to = time_ + seconds;
  const int jumps = jumps_;
  Handle<PlayableDirector> self(this);

  if (to < d || extrapolationMode == DirectorWrapMode::Hold) {
    time_ = std::min(to, d);
    EvaluateAt(time_);
    if (self && jumps_ == jumps) SendSignals(from, time_, includeStart);
    return;
  }
  if (extrapolationMode == DirectorWrapMode::None) {
    time_ = d;
    EvaluateAt(d);
    if (self && jumps_ == jumps) SendSignals(from, d, includeStart);
    // Stop comes last because it changes the state and jumps_, either of which would cut the
    // sending short after one signal.
    if (self && jumps_ == jumps) Stop();
    return;
  }
  // Loop: each pass sends its own signals; the pose is the one after the last wrap.
  bool first = true;
  int passes = 0;
  // With d = 4, time 3.5 and a step of 5, to starts at 8.5: the passes send (3.5, 4], 0, (0, 4]
  // and 0, and 0.5 is left over. The d > 0 test keeps an empty timeline from looping, and the pass
  // count bounds the work of one huge step.
  while (to >= d && d > 0 && passes++ < 1000) {
    SendSignals(from, d, first && includeStart);
    if (!self || jumps_ != jumps) return;
    first = false;
    to -= d;
    from = 0;
    // The start of the next pass is a fresh beginning: its signals at 0 are due.
    SendSignals(0, 0, true);
    if (!self || jumps_ != jumps) return;
  }
  time_ = d > 0 ? to : 0;
  EvaluateAt(time_);
  // The start is excluded here because the loop has already sent the signals at 0.
  if (self && jumps_ == jumps) SendSignals(0, time_, false);
}

}  // namespace engine
