/*
 * Appends numbered entries to a bounded deque and answers queries by index. Write numbers entries
 * in order and trims from the front, which leaves the deque sorted by index with no gaps. Since
 * relies on that order, and NamesSince builds on Since.
 */
#include "engine/sdk/SdkCallLog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

std::uint64_t SdkCallLog::Write(SdkCallEntry::Kind kind, std::string_view source, std::string_view name,
                                std::vector<std::string> args, double seconds) {
  SdkCallEntry entry;
  entry.index = nextIndex_++;
  entry.kind = kind;
  entry.source = source;
  entry.name = name;
  entry.args = std::move(args);
  entry.seconds = seconds;
  entries_.push_back(std::move(entry));
  if (entries_.size() > kKeep) entries_.pop_front();
  // Read back from the deque because `entry` has been moved from; trimming removes only the front,
  // so the new entry is still last.
  return entries_.back().index;
}

std::vector<SdkCallEntry> SdkCallLog::Since(std::uint64_t mark) const {
  // The binary search needs ascending indexes. With entries 5 to 9 kept, mark 7 copies 7, 8 and 9,
  // mark 2 copies all five and mark 10 none.
  auto first = std::lower_bound(entries_.begin(), entries_.end(), mark,
                                [](const SdkCallEntry& e, std::uint64_t m) { return e.index < m; });
  return {first, entries_.end()};
}

std::vector<std::string> SdkCallLog::NamesSince(std::uint64_t mark) const {
  std::vector<std::string> names;
  for (const auto& entry : Since(mark)) names.push_back(entry.name);
  return names;
}

nlohmann::json SdkCallLog::ToJson(const SdkCallEntry& entry) {
  return {{"index", entry.index},
          {"kind", entry.kind == SdkCallEntry::Kind::Call ? "call" : "event"},
          {"source", entry.source},
          {"name", entry.name},
          {"args", entry.args},
          {"seconds", entry.seconds}};
}

}  // namespace engine
