/*
 * Checks that a cache keyed by path runs its loader once per path until Resources::SetRoot is
 * called, and that a throwing loader leaves nothing cached. The fixture's loader counts its runs
 * in loads_, which tells a cached answer from a fresh load.
 */
#include "engine/resources/AssetCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct Asset {
  std::string path;
};

class AssetCacheTest : public ::testing::Test {
 protected:
  void TearDown() override { Resources::SetRoot(""); }

  // Counts the loads, and fails the paths beginning with "bad".
  std::shared_ptr<const Asset> Load(const std::string& path) {
    return cache_.Get(path, [this](const std::string& p) {
      ++loads_;
      if (p.starts_with("bad")) throw std::runtime_error("no such file");
      return std::make_shared<const Asset>(Asset{p});
    });
  }

  AssetCache<const Asset> cache_{"probe"};
  int loads_ = 0;
};

TEST_F(AssetCacheTest, LoadsEachPathOnceUntilTheAssetRootChanges) {
  const auto first = Load("Anim/Walk");
  EXPECT_EQ(first, Load("Anim/Walk"));
  EXPECT_EQ(first->path, "Anim/Walk");
  Load("Anim/Run");
  EXPECT_EQ(loads_, 2);

  // Another root may hold another file under the same name.
  Resources::SetRoot(Resources::Root());
  const auto again = Load("Anim/Walk");
  EXPECT_EQ(loads_, 3);
  // The test still holds first, so the new asset cannot reuse its address and unequal pointers do
  // mean a second object.
  EXPECT_NE(first, again);
  EXPECT_EQ(again->path, "Anim/Walk");
}

TEST_F(AssetCacheTest, AFailedLoadNamesKindAndPathAndIsTriedAgain) {
  try {
    Load("bad/Clip");
    FAIL() << "the load should throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "probe \"bad/Clip\": no such file");
  }
  EXPECT_THROW(Load("bad/Clip"), std::runtime_error);
  // A cached failure would have thrown the second time too, with loads_ still at 1.
  EXPECT_EQ(loads_, 2);
}

}  // namespace
}  // namespace engine
