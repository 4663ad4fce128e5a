#pragma once
// Keeps every record in memory for tests and the automation driver.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSink.h"

namespace engine {

class MemoryAnalyticsSink : public AnalyticsSink {
 public:
  bool Record(const AnalyticsRecord& record) override;
  const std::vector<AnalyticsRecord>& Records() const { return records_; }
  // Records whose index is at least `mark`.
  std::vector<AnalyticsRecord> Since(std::uint64_t mark) const;
  // Named events only (no level notices), optionally of one name.
  std::vector<AnalyticsRecord> Events(const std::string& name = {}) const;

 private:
  std::vector<AnalyticsRecord> records_;
};

}  // namespace engine
