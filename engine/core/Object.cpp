#include "engine/core/Object.h"

#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool alive = false;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays the null id
  std::vector<uint32_t> free;
};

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
}

void ObjectTable::Release(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  s.alive = false;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  t.free.push_back(id.index);
}

Object* ObjectTable::Lookup(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return (s.generation == id.generation && s.alive) ? s.object : nullptr;
}

bool ObjectTable::IsAlive(ObjectId id) { return Lookup(id) != nullptr; }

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

#if defined(__SANITIZE_ADDRESS__)
void* Object::operator new(size_t size) { return ::operator new(size); }
void Object::operator delete(void* p, size_t size) noexcept { ::operator delete(p, size); }
#else
void* Object::operator new(size_t size) { return ObjectPool::Allocate(size); }
void Object::operator delete(void* p, size_t size) noexcept { ObjectPool::Free(p, size); }
#endif

void Object::Destroy(Object* object) {
  if (object == nullptr || !object->IsAlive()) return;
  World::DestroyLater(object);
}

}  // namespace engine
