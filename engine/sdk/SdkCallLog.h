#pragma once
// Everything the game asked of the SDK stand-ins and everything they answered, in order, with a
// monotonic index, so the automation driver and tests can ask "what happened since my mark".
// One log may be shared by the publisher and the ad-mediation stand-ins to keep one order.
// Only the latest kKeep entries are kept, so hours of play take no more memory than minutes;
// a mark older than that reads from the oldest entry kept.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct SdkCallEntry {
  enum class Kind { Call, Event };
  std::uint64_t index = 0;
  Kind kind = Kind::Call;
  std::string source;  // "publisher" or "ads"
  std::string name;    // the call ("LoadInterstitial") or the event ("interstitial.closed")
  std::vector<std::string> args;
  double seconds = 0;  // the SDK's own running time when it was written
};

class SdkCallLog {
 public:
  static constexpr std::size_t kKeep = 2048;

  std::uint64_t Write(SdkCallEntry::Kind kind, std::string_view source, std::string_view name,
                      std::vector<std::string> args, double seconds);
  // The index the next entry will get: entries at or after a mark are "since" it.
  std::uint64_t Mark() const { return nextIndex_; }
  std::vector<SdkCallEntry> Since(std::uint64_t mark) const;
  // Names alone, the form most tests compare against.
  std::vector<std::string> NamesSince(std::uint64_t mark) const;
  const std::deque<SdkCallEntry>& Entries() const { return entries_; }

  static nlohmann::json ToJson(const SdkCallEntry& entry);

 private:
  std::deque<SdkCallEntry> entries_;
  std::uint64_t nextIndex_ = 1;
};

}  // namespace engine
