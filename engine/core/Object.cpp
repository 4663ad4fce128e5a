/*
 * Keeps the slots that turn an id into an object pointer. Constructing an Object takes a slot,
 * marking it dead makes Lookup answer null while LookupAny still finds it, and destroying it frees
 * the slot under a new generation.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

namespace engine {

struct ObjectSlots {
  using Slot = ObjectTable::Slot;
  std::vector<Slot> slots{Slot{}};  // slot 0 stays the null id
  std::vector<uint32_t> free;
  // Past the table's end (objects of other statics going at exit) every lookup answers null.
  ~ObjectSlots() { ObjectTable::slotCount_ = 0; }
  // The inline lookups read the slots through these two.
  void Publish() {
    ObjectTable::slots_ = slots.data();
    ObjectTable::slotCount_ = static_cast<uint32_t>(slots.size());
  }
};

namespace {
using Table = ObjectSlots;
using Slot = ObjectTable::Slot;

Table& TheTable() {
  static Table table;
  return table;
}
}  // namespace

ObjectId ObjectTable::Allocate(Object* object) {
  Table& t = TheTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    // Growing may have moved the slots in memory, so the pointer read by the inline lookups must
    // be renewed. Reusing a free slot moves nothing.
    t.Publish();
  }
  Slot& s = t.slots[index];
  s.object = object;
  s.alive = true;
  return {index, s.generation};
}

void ObjectTable::MarkDead(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation == id.generation) s.alive = false;
  ++endings_;
}

void ObjectTable::Release(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  s.alive = false;
  ++endings_;
  // An object in slot 5 at generation 1 has the id {5, 1}. After its release the slot stands at 2,
  // so old handles stop matching and the next object there gets {5, 2}.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  t.free.push_back(id.index);
}

Object* ObjectTable::LookupAny(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

Object::Object() : id_(ObjectTable::Allocate(this)) {}
Object::~Object() { ObjectTable::Release(id_); }

void Object::MarkDead() {
  dead_ = true;
  ObjectTable::MarkDead(id_);
}

void* Object::operator new(size_t size) { return ObjectPool::Get(size); }
void Object::operator delete(void* p, size_t size) noexcept { ObjectPool::Put(p, size); }

void Object::Destroy(Object* object) {
  // An object already marked dead is not handed to the world a second time.
  if (object == nullptr || !object->IsAlive()) return;
  World::DestroyLater(object);
}

}  // namespace engine
