/*
 * Checks that Deliver runs callbacks in posting order, returns how many it ran, and leaves a
 * callback posted by a running one for the next Deliver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/CallbackQueue.h"

namespace {

TEST(CallbackQueue, RunsInOrderAndKeepsWhatHandlersPostForTheNextDelivery) {
  engine::CallbackQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] {
    ran.push_back("a");
    queue.Post([&] { ran.push_back("posted by a"); });
  });
  queue.Post([&] { ran.push_back("b"); });

  EXPECT_EQ(queue.Deliver(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.Deliver(), 1u);
  EXPECT_EQ(ran.back(), "posted by a");
}

}  // namespace
