#pragma once
// Resumes every running routine once a frame. A routine belongs to a component and ends when
// that component is destroyed or its object deactivated, or when stopped by its handle.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // The routine step of the frame.
  void Tick(const TimeState& time);

 private:
  struct Entry {
    uint64_t id;
    Handle<Component> owner;
    const Component* ownerRaw;  // identity only, for StopAll; never dereferenced
    Routine::Handle root;
    bool stopped = false;
  };
  // Runs the innermost routine of an entry while its waits are met; true when the entry ended.
  bool Advance(Entry& e, const TimeState& time);
  static void DestroyChain(Routine::Handle root);

  std::vector<Entry> entries_;
  std::vector<Entry> incoming_;  // started during a tick; joins entries_ after it
  uint64_t nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace engine
