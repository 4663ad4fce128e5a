#pragma once
// Turns the touching pairs of each physics step into enter, stay and exit events (Event Queue):
// a pair enters on the first step it touches, stays while it touches, exits on the first step it
// does not. A pair whose collider was destroyed ends without an exit.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"

namespace engine {

class ContactTracker {
 public:
  struct Touch {
    Handle<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> contactsOnA;  // normals point toward a
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Touch touch;
  };

  // Adds a touching point of this step; a and b in any order (the normal points toward a).
  void Add(Collider* a, Collider* b, bool trigger, const ContactPoint& pointOnA);
  // A pair that touches without a point worth reporting (triggers).
  void Add(Collider* a, Collider* b, bool trigger);
  // Ends the step: the events, enters and stays in the order pairs were first seen, exits last.
  std::vector<Event> EndStep();
  void Clear();
  size_t touchingCount() const { return previous_.size(); }

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  static uint64_t Pack(const Object* o);
  Touch& Slot(Collider*& a, Collider*& b, bool trigger, bool& swapped);

  std::map<Key, Touch> previous_;
  std::map<Key, Touch> current_;
  std::vector<Key> order_;
};

}  // namespace engine
