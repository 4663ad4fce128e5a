#pragma once
// A clip: curves that drive fields of an object and its descendants, and events at set times.
//
// A curve binds by relative path ("" is the animated object itself, "Body/Arm" a descendant), by
// registered component type name and by field name, so any registered component is animatable
// (transforms, interface images, renderers). "GameObject"/"active" drives the active flag and
// "<Type>"/"enabled" a component's enabled flag. A field name may end in .x .y .z .w (or .r .g .b
// .a) to drive one number of a vector or colour field.
//
// JSON: {"name": "walk", "length": 1, "loop": true,
//        "curves": [{"path": "Arm", "type": "Transform", "property": "localPosition",
//                    "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 1, 0]}],
//                    "interpolation": "linear"}],
//        "events": [{"time": 0.5, "function": "ShootFinish", "arg": 3}]}
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;
class Component;

enum class CurveValueKind { Number, Bool, Array };

struct CurveBinding {
  std::string path;
  std::string type;
  std::string property;  // the field, without a component suffix
  int component = -1;    // which number of a vector field, or -1 for the whole value
  CurveValueKind kind = CurveValueKind::Number;
  AnimationCurve curve;
  // Which part of a transform's local pose the property names, if any (set when the clip takes
  // the binding, so a frame compares no names).
  enum class Pose : uint8_t { None, Position, Euler, Scale } pose = Pose::None;
  // What the curve writes: a component's field, a component's enabled flag, the object's active
  // flag, or nothing it can (an object property other than "active"). Also set by the clip.
  enum class Writes : uint8_t { Field, Enabled, ObjectActive, Nothing } writes = Writes::Field;
};

struct AnimationEvent {
  float time = 0;
  std::string function;
  EventArg arg;
};

class AnimationClip {
 public:
  AnimationClip() = default;

  // Loaded once per process by resource path or file path. Throws std::runtime_error naming the
  // file when it is missing or bad.
  static std::shared_ptr<const AnimationClip> Load(const std::string& path);
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& source);
  static void ClearCache();

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<CurveBinding>& bindings() const { return bindings_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  void SetName(std::string n) { name_ = std::move(n); }
  void SetLength(float l) { length_ = l; }
  void SetLoop(bool l) { loop_ = l; }
  void AddBinding(CurveBinding b);
  void AddEvent(AnimationEvent e);

  // What the curves found on one animated object, kept by whoever samples the clip there every
  // frame: each curve's object and component, found again only when the hierarchy changed (a
  // rename, a new parent, a new sibling order) or what was found is gone.
  struct Targets {
    struct Target {
      Handle<GameObject> object;
      Handle<Component> component;
      const FieldInfo* field = nullptr;  // the component's field the curve writes, once looked up
    };
    uint64_t clip = 0;  // the serial of the clip sampled last
    Handle<GameObject> root;
    uint64_t hierarchy = 0;
    std::vector<Target> found;
  };

  // Clip time of a playback time: wrapped for looping clips, held at the end for the others.
  float LocalTime(double playbackTime) const;
  // Writes every curve at clip time `time` onto `root` and its descendants. Bindings that name
  // nothing are skipped (with one warning per clip and binding). With `targets`, what the curves
  // found there is kept in it for the next sample.
  void Sample(GameObject* root, double time, Targets* targets = nullptr) const;
  // Events crossed by playback going from `from` to `to` (seconds since the clip started,
  // counting loops): each event whose playback time lies in (from, to], in time order. With
  // `includeStart` an event exactly at `from` is also taken (a clip starting from its beginning).
  std::vector<const AnimationEvent*> EventsBetween(double from, double to, bool includeStart) const;

 private:
  std::string name_ = "clip";
  std::string source_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<CurveBinding> bindings_;
  std::vector<AnimationEvent> events_;  // kept sorted by time
  mutable std::vector<bool> warned_;
  // Names this clip's curves as they stand (a new curve takes a new one), for kept targets.
  uint64_t serial_ = NextSerial();
  static uint64_t NextSerial() {
    static uint64_t counter = 0;
    return ++counter;
  }
};

}  // namespace engine
