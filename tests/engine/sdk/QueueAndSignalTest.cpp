#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/Signal.h"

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

TEST(Signal, DroppedConnectionIsNeverCalledAndReleasedOneStays) {
  engine::Signal<int> signal;
  std::vector<std::string> calls;
  std::optional<engine::Connection> dropped = signal.Connect([&](int v) { calls.push_back("dropped " + std::to_string(v)); });
  signal.Connect([&](int v) { calls.push_back("kept " + std::to_string(v)); }).Release();
  engine::Connection late;
  // A handler connected during an emit waits for the next one.
  auto adder = signal.Connect([&](int) {
    if (!late.Connected()) late = signal.Connect([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });

  signal.Emit(1);
  dropped.reset();
  signal.Emit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"dropped 1", "kept 1", "kept 2", "late 2"}));
  EXPECT_EQ(signal.HandlerCount(), 3u);

  calls.clear();
  signal.EmitTo(late.Id(), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"late 3"}));
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
  engine::Connection connection;
  {
    engine::Signal<> signal;
    connection = signal.Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  connection.Disconnect();
}

}  // namespace
