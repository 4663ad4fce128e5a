/*
 * Turns timeline JSON into the tracks a director plays. Load goes through a process-wide cache
 * whose loader reads the file and hands it to FromJson, which builds the tracks one by one while a
 * shared end value grows to the latest clip end or signal time. Clips and signals leave here
 * sorted by time, which the director's evaluation depends on.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/animation/EventDispatch.h"
#include "engine/render/AssetPath.h"
#include "engine/resources/AssetCache.h"

namespace engine {

namespace {
// A function-local static, so the cache is constructed on first use.
AssetCache<const TimelineAsset>& Cache() {
  static AssetCache<const TimelineAsset> cache("timeline");
  return cache;
}

TrackType TrackTypeFromName(const std::string& s) {
  if (s == "activation") return TrackType::Activation;
  // Both names give the same track type; "transform" differs only in how TrackFromJson reads its
  // curves.
  if (s == "animation" || s == "transform") return TrackType::Animation;
  if (s == "animator") return TrackType::Animator;
  if (s == "signal") return TrackType::Signal;
  throw std::runtime_error("track type \"" + s + "\" is not activation, animation, transform, animator or signal");
}

// Raises end to cover this track and never lowers it, so one variable can be passed through all
// tracks.
TimelineTrack TrackFromJson(const nlohmann::json& tj, double& end, const std::string& source) {
  TimelineTrack t;
  const std::string typeName = tj.at("type").get<std::string>();
  t.type = TrackTypeFromName(typeName);
  t.name = tj.value("name", typeName);
  t.target = tj.value("target", std::string());
  if (typeName == "transform") {
    // A bare list of curves is one clip laid from the start of the timeline.
    nlohmann::json clipJson{{"name", t.name}, {"curves", tj.at("curves")}};
    TimelineClip c;
    c.clip = AnimationClip::FromJson(clipJson, t.name);
    c.end = std::max<double>(tj.value("end", static_cast<double>(c.clip->length())), 0.0);
    t.clips.push_back(c);
  }
  for (const auto& cj : tj.value("clips", nlohmann::json::array())) {
    TimelineClip c;
    c.start = cj.value("start", 0.0);
    c.clipIn = cj.value("clipIn", 0.0);
    if (t.type == TrackType::Animation) {
      const auto& clip = cj.at("clip");
      // A string names a clip file, looked up relative to the timeline's source; any other value
      // is read as an inline clip.
      c.clip = clip.is_string() ? AnimationClip::Load(AssetPath::Near(clip.get<std::string>(), source))
                                : AnimationClip::FromJson(clip, t.name);
    }
    if (t.type == TrackType::Animator) {
      c.state = cj.at("state").get<std::string>();
      c.layer = cj.value("layer", -1);
    }
    // Without an "end", a clip lasts for what remains after clipIn: start 2, length 5 and clipIn 1
    // end at 6. Activation and animator clips have no natural length, so theirs defaults to the
    // start.
    const double natural = c.clip ? c.start + c.clip->length() - c.clipIn : c.start;
    c.end = cj.value("end", natural);
    if (c.end < c.start) throw std::runtime_error("a clip ends before it starts");
    t.clips.push_back(c);
  }
  // Stable, so clips with equal starts keep their file order, and the director's animation tracks
  // use the last of them.
  std::stable_sort(t.clips.begin(), t.clips.end(), [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
  for (const auto& sj : tj.value("signals", nlohmann::json::array())) {
    TimelineSignal s{sj.at("time").get<double>(), sj.at("method").get<std::string>(),
                     EventDispatch::ArgFromJson(sj.value("arg", nlohmann::json()))};
    if (s.time < 0) throw std::runtime_error("signal \"" + s.method + "\" at a negative time");
    t.signals.push_back(s);
  }
  std::stable_sort(t.signals.begin(), t.signals.end(),
                   [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
  for (const auto& c : t.clips) end = std::max(end, c.end);
  for (const auto& s : t.signals) end = std::max(end, s.time);
  return t;
}
}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& j, const std::string& source) {
  auto a = std::make_shared<TimelineAsset>();
  a->source_ = source;
  double end = 0;
  size_t i = 0;
  for (const auto& tj : j.at("tracks")) {
    try {
      a->tracks_.push_back(TrackFromJson(tj, end, source));
    } catch (const std::exception& e) {
      // Adds the track's index to the message, since a track need not have a name.
      throw std::runtime_error("track " + std::to_string(i) + ": " + e.what());
    }
    ++i;
  }
  // An explicit duration wins even when it is shorter than the content: with clips up to 12 and
  // "duration": 10, the timeline ends at 10.
  a->duration_ = j.value("duration", end);
  if (a->duration_ < 0) throw std::runtime_error("negative duration");
  return a;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(const std::string& path) {
  return Cache().Get(path, [](const std::string& p) { return FromJson(AssetPath::ReadJson(p), p); });
}

void TimelineAsset::ClearCache() { Cache().Clear(); }

}  // namespace engine
