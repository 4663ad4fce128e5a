/*
 * Gathers a step's touching pairs in current_, and EndStep compares them with previous_ to choose
 * each phase. Every pair still touching must be added again before each EndStep, or it is reported
 * as an exit.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"

namespace engine {

uint64_t ContactTracker::Pack(const Object* o) {
  return (static_cast<uint64_t>(o->Id().index) << 32) | o->Id().generation;
}

ContactTracker::Touch& ContactTracker::Slot(Collider*& a, Collider*& b, bool trigger, bool& swapped) {
  // Ordering by packed id gives (a, b) and (b, a) the same key, so both land in one Touch.
  swapped = Pack(a) > Pack(b);
  if (swapped) std::swap(a, b);
  const Key key{Pack(a), Pack(b)};
  auto [it, fresh] = current_.try_emplace(key);
  if (fresh) {
    it->second.a = a;
    it->second.b = b;
    it->second.trigger = trigger;
    order_.push_back(key);
  }
  return it->second;
}

void ContactTracker::Add(Collider* a, Collider* b, bool trigger, const ContactPoint& pointOnA) {
  bool swapped = false;
  Touch& t = Slot(a, b, trigger, swapped);
  ContactPoint p = pointOnA;
  if (swapped) {
    // The normal must point toward the new a, so (0, 1, 0) becomes (0, -1, 0).
    p.normal = -p.normal;
    std::swap(p.thisCollider, p.otherCollider);
  }
  t.contactsOnA.push_back(p);
}

void ContactTracker::Add(Collider* a, Collider* b, bool trigger) {
  bool swapped = false;
  Slot(a, b, trigger, swapped);
}

std::vector<ContactTracker::Event> ContactTracker::EndStep() {
  std::vector<Event> events;
  events.reserve(order_.size());
  for (const Key& key : order_) {
    Touch& t = current_.at(key);
    events.push_back({previous_.count(key) ? Phase::Stay : Phase::Enter, t});
  }
  for (auto& [key, t] : previous_) {
    if (current_.count(key)) continue;
    // Gone with its collider: nobody is left to tell, and the other side hears nothing either.
    if (!t.a || !t.b) continue;
    t.contactsOnA.clear();
    events.push_back({Phase::Exit, std::move(t)});
  }
  // This step becomes the baseline; the old map, with touches already moved from, is then emptied
  // for reuse.
  previous_.swap(current_);
  current_.clear();
  order_.clear();
  return events;
}

void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
  order_.clear();
}

}  // namespace engine
