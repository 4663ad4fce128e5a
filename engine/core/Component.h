#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks at fixed moments:
// Awake at creation, OnEnable when it becomes active and enabled, Start before its first Update,
// Update and LateUpdate each frame while active and enabled, OnDisable, and OnDestroy.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The registered type of this component (for templates, the automation driver and messages).
  virtual const TypeInfo* Type() const { return nullptr; }
  std::string TypeName() const;

  // Routines run on the engine's routine runner and end when this component's object is
  // deactivated or destroyed. They first run at the routine step of the frame, never inside this call.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls `call` after `seconds` of scaled time (and then every `repeat` seconds when repeat > 0),
  // as long as this component lives and its object stays active.
  RoutineHandle Invoke(float seconds, std::function<void()> call, float repeat = 0);

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  void Attach(GameObject* owner) { gameObject_ = owner; }
  void RunAwake();
  void RefreshEnabledState();  // calls OnEnable/OnDisable when the effective state changed

  GameObject* gameObject_ = nullptr;  // the owner outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyCalled_ = false;
};

}  // namespace engine
