#pragma once
// Base of everything a weak handle can name: game objects and their components.
// Each object owns a slot in the object table; a handle keeps the slot's index and generation,
// so it answers null as soon as the object is destroyed, even before its memory is freed.
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is the null id
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // False from the moment Destroy is called on the object (or on an owner of it).
  bool IsAlive() const { return !dead_; }

  // Objects live in the engine's object pool (see ObjectPool.h).
  static void* operator new(size_t size);
  static void operator delete(void* p, size_t size) noexcept;
  static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, size_t size, std::align_val_t align) noexcept {
    ::operator delete(p, size, align);
  }

  // Deferred destruction: the object tests as null at once and is freed at the end of the frame.
  static void Destroy(Object* object);

 protected:
  friend class World;
  void MarkDead();

 private:
  ObjectId id_;
  bool dead_ = false;
};

// The slots behind weak handles. Process-wide, so handles stay safe across engine restarts.
class ObjectTable {
 public:
  static ObjectId Allocate(Object* object);
  static void MarkDead(ObjectId id);
  static void Release(ObjectId id);
  // The live object of an id, or null when it was destroyed (or marked for destruction). Inline:
  // every handle's Get comes through here, many thousand times a frame.
  static Object* Lookup(ObjectId id) {
    if (id.index == 0 || id.index >= slotCount_) return nullptr;
    const Slot& s = slots_[id.index];
    return (s.generation == id.generation && s.alive) ? s.object : nullptr;
  }
  static bool IsAlive(ObjectId id) { return Lookup(id) != nullptr; }
  // The object even when marked for destruction, until it is freed (used by the destroy step).
  static Object* LookupAny(ObjectId id);
  // Moves on whenever an object is marked for destruction or freed: while it stands still, every
  // handle that answered an object still does.
  static uint64_t endings() { return endings_; }

  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool alive = false;
  };

 private:
  // The table's slots as the lookups read them (the table itself is in Object.cpp).
  static inline Slot* slots_ = nullptr;
  static inline uint32_t slotCount_ = 0;
  static inline uint64_t endings_ = 0;
  friend struct ObjectSlots;
};


}  // namespace engine
