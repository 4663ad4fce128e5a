/*
 * Checks the delivery rules of CallbackQueue and Signal and the bounded history of the two SDK
 * logs. In both delivery classes, work added while handlers run waits for the next round. A
 * Connection owns its subscription: destroying it disconnects the handler, Release leaves the
 * handler connected, and it may outlive the signal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/MemoryAnalyticsSink.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Signal.h"

namespace {

TEST(CallbackQueue, RunsInOrderAndKeepsWhatHandlersPostForTheNextDelivery) {
  engine::CallbackQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] {
    ran.push_back("a");
    // Posted while Deliver is running, so it is not counted in the first result of 2 and runs
    // alone in the second delivery.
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
  // Held in an optional so that reset can destroy the connection between the two emits.
  std::optional<engine::Connection> dropped = signal.Connect([&](int v) { calls.push_back("dropped " + std::to_string(v)); });
  signal.Connect([&](int v) { calls.push_back("kept " + std::to_string(v)); }).Release();
  engine::Connection late;
  // A handler connected during an emit waits for the next one.
  auto adder = signal.Connect([&](int) {
    // The guard lets only the first emit connect; without it the second emit would replace late
    // while the signal is calling its handlers.
    if (!late.Connected()) late = signal.Connect([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });

  signal.Emit(1);
  dropped.reset();
  signal.Emit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"dropped 1", "kept 1", "kept 2", "late 2"}));
  // The released handler, adder and late remain.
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
  // Must do nothing, since the signal it belonged to is already destroyed.
  connection.Disconnect();
}

}  // namespace

namespace {

// Hours of SDK traffic keep the same memory as minutes: only the latest entries stay, and marks
// still count every entry ever written.
TEST(SdkLogs, KeepOnlyTheLatestEntries) {
  engine::SdkCallLog calls;
  engine::MemoryAnalyticsSink analytics;
  const size_t extra = 10;
  for (size_t i = 0; i < engine::SdkCallLog::kKeep + extra; ++i) {
    calls.Write(engine::SdkCallEntry::Kind::Call, "ads", "Load" + std::to_string(i), {}, 0);
    engine::AnalyticsRecord r;
    r.index = i + 1;
    r.kind = engine::AnalyticsRecord::Kind::Event;
    r.name = "Event" + std::to_string(i);
    analytics.Record(r);
  }
  EXPECT_EQ(calls.Mark(), engine::SdkCallLog::kKeep + extra + 1);
  const auto all = calls.Since(0);
  ASSERT_EQ(all.size(), engine::SdkCallLog::kKeep);
  // Indexes start at 1 and the oldest ten entries were dropped, so the first one left is 11.
  EXPECT_EQ(all.front().index, extra + 1);
  const size_t last = engine::SdkCallLog::kKeep + extra - 1;
  EXPECT_EQ(calls.NamesSince(calls.Mark() - 2),
            (std::vector<std::string>{"Load" + std::to_string(last - 1), "Load" + std::to_string(last)}));

  EXPECT_EQ(analytics.Records().size(), engine::MemoryAnalyticsSink::kKeep);
  // Holds only while both logs have the same kKeep, because the loop length comes from SdkCallLog.
  EXPECT_EQ(analytics.Records().front().name, "Event10");
  EXPECT_EQ(analytics.Since(engine::SdkCallLog::kKeep + extra).size(), 1u);
  EXPECT_EQ(analytics.Events().size(), engine::MemoryAnalyticsSink::kKeep);
}

}  // namespace
