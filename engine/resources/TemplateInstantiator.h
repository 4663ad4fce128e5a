#pragma once
// Builds game objects from a loaded template, in four passes: every node and component (added
// deferred, so nothing wakes yet), every value field, every reference field, and only then
// Awake/OnEnable in hierarchy order, so an Awake already sees its references. A value that a
// field refuses undoes the whole instance: nothing of it stays in the scene.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Template;
class Transform;

class TemplateInstantiator {
 public:
  enum class Wake { Yes, No };

  // The root of the new instance, placed under `parent` with its template-local pose;
  // null with `error` set when the template was refused. With Wake::No the components stay
  // asleep (the template lint builds and throws the instance away without running game code).
  // A field that took its value but could not use all of it (a controller file that does not
  // load) leaves the instance standing: its fault, with file, node and field, goes to `faults`,
  // or to the log without them.
  static GameObject* Instantiate(const Template& tpl, Transform* parent, std::string* error, Wake wake = Wake::Yes,
                                 std::vector<std::string>* faults = nullptr);

  // A scene: the template's root is not built, its children become scene roots.
  static bool InstantiateScene(const Template& tpl, std::vector<GameObject*>* roots, std::string* error);

 private:
  static bool Build(const Template& tpl, Transform* parent, bool scene, Wake wake, std::vector<GameObject*>* roots,
                    std::string* error, std::vector<std::string>* faults);
};

}  // namespace engine
