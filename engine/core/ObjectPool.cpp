#include "engine/core/ObjectPool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {

namespace {

struct FreeChunk {
  FreeChunk* next;
};

constexpr size_t kClasses = ObjectPool::kLargest / ObjectPool::kStep;
// Each refill cuts this much from one block (at least a few chunks of the size).
constexpr size_t kBlockBytes = 16 * 1024;
constexpr size_t kFewest = 8;

struct Pool {
  std::array<FreeChunk*, kClasses> free{};
  std::array<size_t, kClasses> kept{};
  std::vector<std::unique_ptr<std::byte[]>> blocks;
  size_t blockBytes = 0;
  size_t inUse = 0;
};

Pool& ThePool() {
  // Never destroyed: objects of statics freed at exit may still come back to it.
  static Pool* pool = new Pool;
  return *pool;
}

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / ObjectPool::kStep; }

void Refill(Pool& p, size_t cls) {
  const size_t chunk = (cls + 1) * ObjectPool::kStep;
  const size_t count = std::max(kFewest, kBlockBytes / chunk);
  // operator new[] of bytes is aligned for any fundamental type (16 here), and every chunk size
  // is a multiple of 16.
  auto block = std::make_unique<std::byte[]>(chunk * count);
  std::byte* base = block.get();
  p.blocks.push_back(std::move(block));
  p.blockBytes += chunk * count;
  // Thread the new chunks into the free list, lowest address first.
  for (size_t i = count; i-- > 0;) {
    auto* c = reinterpret_cast<FreeChunk*>(base + i * chunk);
    c->next = p.free[cls];
    p.free[cls] = c;
  }
  p.kept[cls] += count;
}

}  // namespace

void* ObjectPool::Allocate(size_t size) {
  if (size > kLargest) return ::operator new(size);
  Pool& p = ThePool();
  const size_t cls = ClassOf(size);
  if (!p.free[cls]) Refill(p, cls);
  FreeChunk* c = p.free[cls];
  p.free[cls] = c->next;
  --p.kept[cls];
  ++p.inUse;
  return c;
}

void ObjectPool::Free(void* chunk, size_t size) noexcept {
  if (!chunk) return;
  if (size > kLargest) {
    ::operator delete(chunk, size);
    return;
  }
  Pool& p = ThePool();
  const size_t cls = ClassOf(size);
  auto* c = static_cast<FreeChunk*>(chunk);
  c->next = p.free[cls];
  p.free[cls] = c;
  ++p.kept[cls];
  --p.inUse;
}

ObjectPool::Figures ObjectPool::Count() {
  const Pool& p = ThePool();
  Figures f;
  f.inUse = p.inUse;
  for (size_t k : p.kept) f.kept += k;
  f.blockBytes = p.blockBytes;
  return f;
}

}  // namespace engine
