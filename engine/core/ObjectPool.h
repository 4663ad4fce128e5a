#pragma once
// Memory for engine objects (game objects and their components). A screen makes and frees
// hundreds of them at once, more than the general allocator keeps at hand, so each size (in steps
// of 16 bytes) keeps its freed chunks in a list of its own and hands them out again; new chunks
// are cut from blocks taken a few dozen at a time. Larger objects go to the general allocator.
// The blocks are kept for the life of the process (the memory of the most objects ever alive at
// once). Single-threaded, as the object model is.
#include <cstddef>

namespace engine {

class ObjectPool {
 public:
  // Chunks up to this size come from the pool.
  static constexpr size_t kLargest = 1024;
  static constexpr size_t kStep = 16;

  // At least `size` bytes aligned to 16; never null (throws std::bad_alloc as operator new does).
  static void* Allocate(size_t size);
  // `size` is the one given to Allocate.
  static void Free(void* chunk, size_t size) noexcept;

  struct Figures {
    size_t inUse = 0;     // chunks handed out and not freed
    size_t kept = 0;      // freed chunks waiting for reuse
    size_t blockBytes = 0;
  };
  static Figures Count();
};

}  // namespace engine
