#pragma once
// Keeps the latest records in memory for tests and the automation driver: the last kKeep, so
// hours of play take no more memory than minutes (the JSON-lines sink keeps them all on disk).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSink.h"

namespace engine {

class MemoryAnalyticsSink : public AnalyticsSink {
 public:
  static constexpr std::size_t kKeep = 2048;

  bool Record(const AnalyticsRecord& record) override;
  const std::deque<AnalyticsRecord>& Records() const { return records_; }
  // Records whose index is at least `mark`.
  std::vector<AnalyticsRecord> Since(std::uint64_t mark) const;
  // Named events only (no level notices), optionally of one name.
  std::vector<AnalyticsRecord> Events(const std::string& name = {}) const;

 private:
  std::deque<AnalyticsRecord> records_;
};

}  // namespace engine
