#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/ObjectPool.h"

using engine::ObjectPool;

namespace {

// Many chunks of one size at once (more than one block's worth): each aligned, none overlapping
// another, each keeping what was written into it; freed chunks come back before new memory is
// taken, and the pool's figures follow.
TEST(ObjectPoolTest, ChunksOfEverySizeAreAlignedApartAndReused) {
  for (const size_t size : {size_t{1}, size_t{16}, size_t{17}, size_t{72}, size_t{264}, ObjectPool::kLargest,
                            ObjectPool::kLargest + 1, size_t{5000}}) {
    SCOPED_TRACE(size);
    const auto before = ObjectPool::Count();
    std::vector<unsigned char*> chunks;
    for (int i = 0; i < 300; ++i) {
      auto* c = static_cast<unsigned char*>(ObjectPool::Allocate(size));
      ASSERT_EQ(reinterpret_cast<uintptr_t>(c) % 16, 0u);
      std::memset(c, i & 0xff, size);
      chunks.push_back(c);
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (size_t i = 0; i < chunks.size(); ++i) {
      for (size_t b = 0; b < size; ++b) ASSERT_EQ(chunks[i][b], static_cast<unsigned char>(i & 0xff));
      spans.emplace_back(reinterpret_cast<uintptr_t>(chunks[i]), reinterpret_cast<uintptr_t>(chunks[i]) + size);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first);

    const bool pooled = size <= ObjectPool::kLargest;
    EXPECT_EQ(ObjectPool::Count().inUse, before.inUse + (pooled ? chunks.size() : 0));
    for (unsigned char* c : chunks) ObjectPool::Free(c, size);
    const auto freed = ObjectPool::Count();
    EXPECT_EQ(freed.inUse, before.inUse);
    if (!pooled) continue;
    // The same number again takes no new block, and the chunks are the ones just freed.
    std::vector<unsigned char*> again;
    for (size_t i = 0; i < chunks.size(); ++i) again.push_back(static_cast<unsigned char*>(ObjectPool::Allocate(size)));
    EXPECT_EQ(ObjectPool::Count().blockBytes, freed.blockBytes);
    std::sort(chunks.begin(), chunks.end());
    std::vector<unsigned char*> sortedAgain = again;
    std::sort(sortedAgain.begin(), sortedAgain.end());
    EXPECT_EQ(sortedAgain, chunks);
    for (unsigned char* c : again) ObjectPool::Free(c, size);
  }
}

}  // namespace
