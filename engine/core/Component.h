#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks at fixed moments:
// Awake at creation, OnEnable when it becomes active and enabled, Start before its first Update,
// Update and LateUpdate each frame while active and enabled, OnDisable, and OnDestroy.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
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
  // Type() as read once when the component joined its object (null before that).
  const TypeInfo* typeOnObject() const { return type_; }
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

  // Calls `method` on this component at every emission of `signal`, for as long as this component
  // lives: the connection is the component's own, and a component marked for destruction is not
  // called any more.
  template <class T, class... Params, class... Args>
  void Listen(Signal<Args...>& signal, void (T::*method)(Params...)) {
    static_assert(std::is_base_of_v<Component, T>, "a component listens with its own methods");
    T* self = static_cast<T*>(this);
    Listen(signal, [self, method](const Args&... args) { (self->*method)(args...); });
  }
  // The same for any call; it may use `this` freely, as it only runs while this component lives.
  template <class... Args, class F>
    requires std::is_invocable_v<F&, const Args&...>
  void Listen(Signal<Args...>& signal, F call) {
    const ObjectId id = Id();
    connections_.push_back(signal.Connect([id, call = std::move(call)](const Args&... args) mutable {
      if (ObjectTable::IsAlive(id)) call(args...);
    }));
  }
  // `call` wrapped so that it runs only while this component lives: for the callbacks of tweens,
  // delays and ads that may come after it is gone. `call` may use `this` freely.
  template <class F>
  auto Guard(F call) const {
    return [id = Id(), call = std::move(call)]<class... A>(A&&... args) -> void
             requires std::is_invocable_v<const F&, A...>
    {
      if (ObjectTable::IsAlive(id)) call(std::forward<A>(args)...);
    };
  }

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
  void Attach(GameObject* owner) {
    gameObject_ = owner;
    type_ = Type();
  }
  void RunAwake();
  void RefreshEnabledState();  // calls OnEnable/OnDisable when the effective state changed

  GameObject* gameObject_ = nullptr;  // the owner outlives its components
  const TypeInfo* type_ = nullptr;
  std::vector<Connection> connections_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyCalled_ = false;
};

}  // namespace engine
