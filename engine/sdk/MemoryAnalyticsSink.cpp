/*
 * Appends each record to a bounded deque and answers queries by scanning it oldest first,
 * returning copies that later records cannot change.
 */
#include "engine/sdk/MemoryAnalyticsSink.h"

namespace engine {

bool MemoryAnalyticsSink::Record(const AnalyticsRecord& record) {
  records_.push_back(record);
  // Checked after every append, so one pop is enough: the 2049th record pushes out the first.
  if (records_.size() > kKeep) records_.pop_front();
  return true;
}

std::vector<AnalyticsRecord> MemoryAnalyticsSink::Since(std::uint64_t mark) const {
  std::vector<AnalyticsRecord> out;
  for (const auto& r : records_)
    if (r.index >= mark) out.push_back(r);
  return out;
}

std::vector<AnalyticsRecord> MemoryAnalyticsSink::Events(const std::string& name) const {
  std::vector<AnalyticsRecord> out;
  for (const auto& r : records_)
    if (r.kind == AnalyticsRecord::Kind::Event && (name.empty() || r.name == name)) out.push_back(r);
  return out;
}

}  // namespace engine
