/*
 * Checks a clone pool built from a template object: the order of reuse, returns by hand, and
 * clones that return themselves after a set time. Coin builds the template, GameObjectCache::Make
 * wraps it, and cacheList holds the clones waiting for reuse.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/GameObjectCache.h"
#include "game/core/GameObjectRecycle.h"

using namespace game;

namespace {

class PoolTest : public GameFixture {
 protected:
  // A negative recycleTime leaves out the GameObjectRecycle component, so such clones come back
  // only through Recycle. Zero does add the component, but its clones stay out.
  engine::GameObject* Coin(float recycleTime) {
    engine::GameObject* coin = engine::GameObject::Create("coin");
    coin->transform()->SetPosition({1, 2, 3});
    if (recycleTime >= 0) coin->AddComponent<GameObjectRecycle>()->RecycleTime = recycleTime;
    return coin;
  }
};

TEST_F(PoolTest, ReturnedClonesAreReusedOldestFirst) {
  auto pool = GameObjectCache::Make(Coin(-1));
  engine::GameObject* a = pool->Create(true);
  engine::GameObject* b = pool->Create(true);
  engine::GameObject* c = pool->Create(true);
  EXPECT_TRUE(a != b && b != c && a != c);
  EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_FALSE(pool->temp->activeSelf());
  // b goes back before a, so the next two Create calls hand out b and then a.
  pool->Recycle(b);
  pool->Recycle(a);
  pool->Recycle(a);  // a second return is ignored
  EXPECT_EQ(pool->cacheList.size(), 2u);
  EXPECT_EQ(pool->Create(true), b);
  // Passing false hands the clone out still inactive, so the caller decides when it appears.
  EXPECT_EQ(pool->Create(false), a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->Create(true) != c, true);  // the pool was empty again: a fourth clone
  pool->Clear();
  EXPECT_EQ(pool->Create(true), nullptr);
}

TEST_F(PoolTest, ClonesReturnThemselvesAfterTheirTime) {
  auto pool = GameObjectCache::Make(Coin(10));
  engine::GameObject* coin = pool->Create(true);
  Eng().RunSeconds(9.9f);
  EXPECT_TRUE(coin->activeSelf());
  // 9.9 s and 0.2 s make 10.1 s, just past the recycle time of 10.
  Eng().RunSeconds(0.2f);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(pool->cacheList.size(), 1u);
  // Handed out again and returned by hand after 0.2 s: no second return at 10 s.
  ASSERT_EQ(pool->Create(true), coin);
  Eng().RunSeconds(0.2f);
  pool->Recycle(coin);
  // 0.2 s and 10.5 s run past the moment when this hand-out's own timer would have fired. A list
  // size of 1 shows that the clone was not queued twice.
  Eng().RunSeconds(10.5f);
  EXPECT_EQ(pool->cacheList.size(), 1u);
  // Handed out inactive, its wait starts only when the caller activates it.
  engine::GameObject* idle = pool->Create(false);
  // Even 11 s, longer than the recycle time, do not bring back a clone that was never activated.
  Eng().RunSeconds(11);
  EXPECT_TRUE(pool->cacheList.empty());
  idle->SetActive(true);
  Eng().RunSeconds(10.1f);
  EXPECT_EQ(pool->cacheList.size(), 1u);
}

TEST_F(PoolTest, RecycleTimeZeroNeverReturns) {
  auto pool = GameObjectCache::Make(Coin(0));
  engine::GameObject* coin = pool->Create(true);
  Eng().RunSeconds(12);
  EXPECT_TRUE(coin->activeSelf());
}

}  // namespace
