/*
 * Overfills SdkCallLog and MemoryAnalyticsSink by ten entries and checks that both drop the oldest
 * while their numbering goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/MemoryAnalyticsSink.h"
#include "engine/sdk/SdkCallLog.h"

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
    // The sink does not number records itself here; the caller supplies the index, starting at 1.
    r.index = i + 1;
    r.kind = engine::AnalyticsRecord::Kind::Event;
    r.name = "Event" + std::to_string(i);
    analytics.Record(r);
  }
  // The mark is the index of the next entry, so it is one more than the number written.
  EXPECT_EQ(calls.Mark(), engine::SdkCallLog::kKeep + extra + 1);
  const auto all = calls.Since(0);
  ASSERT_EQ(all.size(), engine::SdkCallLog::kKeep);
  EXPECT_EQ(all.front().index, extra + 1);
  const size_t last = engine::SdkCallLog::kKeep + extra - 1;
  // Two below the mark is the index of the second last entry, which gives the last two names.
  EXPECT_EQ(calls.NamesSince(calls.Mark() - 2),
            (std::vector<std::string>{"Load" + std::to_string(last - 1), "Load" + std::to_string(last)}));

  EXPECT_EQ(analytics.Records().size(), engine::MemoryAnalyticsSink::kKeep);
  EXPECT_EQ(analytics.Records().front().name, "Event10");
  // The bound is inclusive: the last record has exactly this index.
  EXPECT_EQ(analytics.Since(engine::SdkCallLog::kKeep + extra).size(), 1u);
  EXPECT_EQ(analytics.Events().size(), engine::MemoryAnalyticsSink::kKeep);
}

}  // namespace
