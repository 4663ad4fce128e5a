/*
 * Turns clip JSON into curves and time-sorted events, and plays them onto an object tree. Loading
 * goes through a process-wide cache; each curve is classified once, when it is added, so that
 * sampling compares no property names. Sample evaluates every curve at one clip time and writes it
 * by the cheapest route that fits: active flag, enabled flag, transform setter, or the registered
 * field through JSON. What it looked up can be kept by the caller between frames and is dropped
 * when the clip's serial, the root or the hierarchy version changes. Events are asked for
 * separately, by a span of playback time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/animation/EventDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetPath.h"
#include "engine/resources/AssetCache.h"
#include "engine/math/Json.h"

namespace engine {

namespace {
AssetCache<const AnimationClip>& Cache() {
  static AssetCache<const AnimationClip> cache("clip");
  return cache;
}

// Loops are walked one by one; a clip this short against a frame this long is a data error, and
// firing its events a million times in one frame would freeze the game.
constexpr int kMaxLoopsPerStep = 1000;

int ComponentIndex(char c) {
  switch (c) {
    case 'x': case 'r': return 0;
    case 'y': case 'g': return 1;
    case 'z': case 'b': return 2;
    case 'w': case 'a': return 3;
    default: return -1;
  }
}

// The flags are only ever set, never cleared, so over a curve's keys they tell whether any key was
// an array or colour, or any a bool.
std::vector<float> KeyValue(const nlohmann::json& v, bool& isArray, bool& isBool) {
  if (v.is_boolean()) {
    isBool = true;
    return {v.get<bool>() ? 1.0f : 0.0f};
  }
  if (v.is_number()) return {v.get<float>()};
  if (v.is_string()) {
    isArray = true;
    const Color c = v.get<Color>();
    return {c.r, c.g, c.b, c.a};
  }
  if (v.is_array()) {
    isArray = true;
    return v.get<std::vector<float>>();
  }
  throw std::invalid_argument("a key value is a number, a bool, a colour or a list of numbers, got " + JsonExcerpt(v));
}

CurveBinding BindingFromJson(const nlohmann::json& c) {
  CurveBinding b;
  b.path = c.value("path", std::string());
  b.type = c.at("type").get<std::string>();
  std::string property = c.at("property").get<std::string>();
  // "color.a" becomes property "color" with component 3. The size test makes sure a name is left
  // before the dot; an unknown suffix stays part of the name.
  if (property.size() > 2 && property[property.size() - 2] == '.' && ComponentIndex(property.back()) >= 0) {
    b.component = ComponentIndex(property.back());
    property.resize(property.size() - 2);
  }
  b.property = property;
  std::vector<Keyframe> keys;
  bool isArray = false, isBool = false;
  for (const auto& k : c.at("keys")) keys.push_back({k.at("t").get<float>(), KeyValue(k.at("v"), isArray, isBool)});
  // One array key makes the whole curve an array, even among bools. Any bool key makes the default
  // interpolation constant, so a flag switches at its key instead of ramping.
  b.kind = isArray ? CurveValueKind::Array : (isBool ? CurveValueKind::Bool : CurveValueKind::Number);
  const std::string interp = c.value("interpolation", std::string(isBool ? "constant" : "linear"));
  if (interp != "linear" && interp != "constant")
    throw std::invalid_argument("interpolation is \"linear\" or \"constant\", got \"" + interp + "\"");
  b.curve = AnimationCurve(std::move(keys), interp == "constant" ? CurveInterpolation::Constant : CurveInterpolation::Linear);
  return b;
}

// A scalar takes the JSON type the field has now, so an int field gets whole numbers and a bool
// field true or false, whatever numbers the keys were written with.
nlohmann::json ScalarLike(const nlohmann::json& current, float v) {
  // With 2.5, an integer field gets 3, a bool field true and a float field 2.5.
  if (current.is_boolean()) return v >= 0.5f;
  if (current.is_number_integer()) return static_cast<int64_t>(std::llround(v));
  return v;
}

// A curve on a plain transform's local position, rotation or scale, written through its setters:
// the values the field's JSON form would carry, without building that form for every curve of
// every animator each frame. False when the curve is not one of these (its field then takes it).
bool WriteLocalPose(Component& c, const CurveBinding& b, const float* v, int n) {
  static const TypeInfo* const plain = &TypeRegistry::Info<Transform>();
  // The exact type is compared, so a component of a derived transform type is refused here and
  // written through its registered fields.
  if (b.pose == CurveBinding::Pose::None || c.typeOnObject() != plain) return false;
  auto& t = static_cast<Transform&>(c);
  const bool position = b.pose == CurveBinding::Pose::Position, euler = b.pose == CurveBinding::Pose::Euler;
  Vector3 value;
  if (b.component >= 0 && b.component < 3 && n > 0) {
    // One number of the three: the others as they stand.
    value = position ? t.localPosition() : euler ? t.localEulerAngles() : t.localScale();
    value[b.component] = v[0];
  } else if (b.component < 0 && b.kind == CurveValueKind::Array && n == 3) {
    value = {v[0], v[1], v[2]};
  } else {
    return false;
  }
  if (position) t.SetLocalPosition(value);
  else if (euler) t.SetLocalEulerAngles(value);
  else t.SetLocalScale(value);
  return true;
}
}  // namespace

void AnimationClip::AddBinding(CurveBinding b) {
  // Only the type "GameObject" addresses the object itself; under any other type "enabled" is the
  // component's flag, and every other property is taken as a field, checked when sampled.
  b.writes = b.type != "GameObject"         ? (b.property == "enabled" ? CurveBinding::Writes::Enabled
                                                                       : CurveBinding::Writes::Field)
             : b.property == "active" ? CurveBinding::Writes::ObjectActive
                                      : CurveBinding::Writes::Nothing;
  b.pose = b.property == "localPosition"      ? CurveBinding::Pose::Position
           : b.property == "localEulerAngles" ? CurveBinding::Pose::Euler
           : b.property == "localScale"       ? CurveBinding::Pose::Scale
                                              : CurveBinding::Pose::None;
  // Curves can only lengthen the clip here; FromJson lets an explicit length override the result,
  // even with a shorter one.
  length_ = std::max(length_, b.curve.endTime());
  bindings_.push_back(std::move(b));
  // Targets kept from before are sized for the old list of curves. The new serial makes Sample
  // discard them, and the warnings start afresh.
  serial_ = NextSerial();
  warned_.assign(bindings_.size(), false);
}

void AnimationClip::AddEvent(AnimationEvent e) {
  // upper_bound places an event after those with the same time, so equal times keep the order they
  // were added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& source) {
  auto clip = std::make_shared<AnimationClip>();
  clip->source_ = source;
  clip->name_ = j.value("name", source);
  clip->loop_ = j.value("loop", false);
  if (j.contains("curves")) {
    size_t i = 0;
    for (const auto& c : j["curves"]) {
      try {
        clip->AddBinding(BindingFromJson(c));
      } catch (const std::exception& e) {
        throw std::runtime_error("curve " + std::to_string(i) + ": " + e.what());
      }
      ++i;
    }
  }
  // Must come after the curves, which set a length of their own, and before the events, which are
  // checked against the final one.
  if (j.contains("length")) clip->length_ = j["length"].get<float>();
  if (clip->length_ < 0) throw std::runtime_error("negative length");
  if (j.contains("events"))
    for (const auto& e : j["events"]) {
      AnimationEvent ev{e.at("time").get<float>(), e.at("function").get<std::string>(),
                        EventDispatch::ArgFromJson(e.value("arg", nlohmann::json()))};
      if (ev.time < 0 || ev.time > clip->length_)
        throw std::runtime_error("event \"" + ev.function + "\" at " + std::to_string(ev.time) +
                                 " s lies outside the clip (0 to " + std::to_string(clip->length_) + " s)");
      clip->AddEvent(std::move(ev));
    }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
  return Cache().Get(path, [](const std::string& p) { return FromJson(AssetPath::ReadJson(p), p); });
}

void AnimationClip::ClearCache() { Cache().Clear(); }

float AnimationClip::LocalTime(double t) const {
  // Also keeps a zero length away from the fmod below.
  if (length_ <= 0) return 0;
  if (!loop_) return static_cast<float>(std::clamp(t, 0.0, static_cast<double>(length_)));
  // A looping 2 s clip at 5.5 s gives 1.5, and at exactly 4 s gives 0, not 2. Negative times count
  // as 0.
  const double r = std::fmod(std::max(t, 0.0), static_cast<double>(length_));
  return static_cast<float>(r);
}

void AnimationClip::Sample(GameObject* root, double time, Targets* targets) const {
  if (!root) return;
  Targets scratch;
  Targets& kept = targets ? *targets : scratch;
  // Zeroing the version makes the loop below see a mismatch and size `found` for this clip, which
  // relies on the live version never being 0.
  if (kept.clip != serial_ || kept.root != root) {
    kept.clip = serial_;
    kept.root = root;
    kept.hierarchy = 0;
  }
  const float local = LocalTime(time);
  for (size_t i = 0; i < bindings_.size(); ++i) {
    // A curve's write may have woken something that moved objects about: the paths are found again.
    if (kept.hierarchy != Transform::hierarchyVersion()) {
      kept.hierarchy = Transform::hierarchyVersion();
      kept.found.assign(bindings_.size(), {});
    }
    const CurveBinding& b = bindings_[i];
    // Taken anew for each curve, after the check above, because the assign there would leave an
    // older reference dangling.
    Targets::Target& found = kept.found[i];
    auto warn = [&](const std::string& why) {
      if (warned_.size() == bindings_.size() && !warned_[i]) {
        warned_[i] = true;
        Log::Warning("clip \"", name_, "\" on \"", root->transform()->Path(), "\": curve ", b.path, ":", b.type, ".",
                     b.property, " ", why);
      }
    };
    // Empty on the first sample, after a hierarchy change, or once the object is gone. The
    // component is then cleared too, as it belonged to the former object.
    GameObject* target = found.object.Get();
    if (!target) {
      target = root;
      if (!b.path.empty()) {
        Transform* t = root->transform()->Find(b.path);
        if (!t) {
          warn("names no object");
          continue;
        }
        target = t->gameObject();
      }
      found.object = target;
      found.component = nullptr;
    }
    float v[4];
    const int n = b.curve.EvaluateTo(local, v);
    if (n == 0) continue;  // a curve without keys has nothing to say
    // Handled before any component lookup, since the flag belongs to the object.
    if (b.writes == CurveBinding::Writes::ObjectActive) {
      target->SetActive(v[0] >= 0.5f);
      continue;
    }
    if (b.writes == CurveBinding::Writes::Nothing) {
      warn("is not an animatable object property");
      continue;
    }
    Component* c = found.component.Get();
    if (!c) {
      c = target->GetComponentByTypeName(b.type);
      if (!c) {
        warn("finds no such component");
        continue;
      }
      found.component = c;
      found.field = nullptr;
    }
    if (b.writes == CurveBinding::Writes::Enabled) {
      c->SetEnabled(v[0] >= 0.5f);
      continue;
    }
    if (WriteLocalPose(*c, b, v, n)) continue;
    // Looked up only after the pose route has declined, then kept with the component, so later
    // samples skip the search by name.
    if (!found.field) found.field = c->Type() ? c->Type()->FindField(b.property) : nullptr;
    const FieldInfo* f = found.field;
    if (!f) {
      warn("names no registered field");
      continue;
    }
    try {
      if (b.component >= 0) {
        nlohmann::json current = f->get(*c);
        // Reads the whole value, replaces one number and writes it back. A suffix .w on a field of
        // three numbers ends here: component 3 is past its size, and the throw becomes the curve's
        // warning.
        if (!current.is_array() || static_cast<int>(current.size()) <= b.component) throw std::invalid_argument("not a vector");
        current[static_cast<size_t>(b.component)] = v[0];
        f->set(*c, current, nullptr);
      } else if (b.kind == CurveValueKind::Array) {
        f->set(*c, std::vector<float>(v, v + n), nullptr);
      } else {
        f->set(*c, ScalarLike(f->get(*c), v[0]), nullptr);
      }
    } catch (const std::exception& e) {
      warn(std::string("cannot be written: ") + e.what());
    }
  }
}

// The pointers lead into events_, so they hold only while the clip lives and no event is added.
std::vector<const AnimationEvent*> AnimationClip::EventsBetween(double from, double to, bool includeStart) const {
  std::vector<const AnimationEvent*> out;
  if (events_.empty() || to < from) return out;
  auto crossed = [&](double t) { return (t > from || (includeStart && t == from)) && t <= to; };
  // With a length of 1, going from 0.9 to 1.5 takes an event at 1; going on from 1.5 to 1.6 takes
  // none.
  if (!loop_ || length_ <= 0) {
    // One pass only: a clip that does not loop holds its end, so later frames cross nothing.
    for (const AnimationEvent& e : events_)
      if (crossed(e.time)) out.push_back(&e);
    return out;
  }
  const double len = length_;
  // One loop early: rounding in from / len must never skip an event standing at a loop's end.
  const auto firstLoop = std::max<int64_t>(0, static_cast<int64_t>(std::floor(from / len)) - 1);
  // For length 1, from 2.5 to 3.5, loops 1 to 3 are walked: an event at 0.25 is tried at 1.25,
  // 2.25 and 3.25, and only the last is taken. An event at the length and one at 0 meet at the
  // seam between loops, and both are returned, the ending one first.
  const auto lastLoop = std::min<int64_t>(static_cast<int64_t>(std::floor(to / len)), firstLoop + kMaxLoopsPerStep);
  for (int64_t k = firstLoop; k <= lastLoop; ++k)
    for (const AnimationEvent& e : events_)
      if (crossed(static_cast<double>(k) * len + e.time)) out.push_back(&e);
  return out;
}

}  // namespace engine
