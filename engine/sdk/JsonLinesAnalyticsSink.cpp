/*
 * Writes records to a file and checks the stream after each flush; the first failure turns the
 * sink off for good.
 */
#include "engine/sdk/JsonLinesAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

bool JsonLinesAnalyticsSink::Record(const AnalyticsRecord& record) {
  if (!out_.is_open() && !failed_) {
    std::error_code ec;
    // An error here is ignored because the open below then fails and reports it.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app);
    if (!out_) {
      failed_ = true;
      Log::Warning("analytics: cannot open ", path_.string(), " for writing; events are kept in memory only");
    }
  }
  if (failed_) return false;
  // Invalid UTF-8 is replaced; the default handler would throw.
  out_ << AnalyticsRecord::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  if (!out_) {
    failed_ = true;
    Log::Warning("analytics: writing ", path_.string(), " failed; events are kept in memory only");
    return false;
  }
  return true;
}

}  // namespace engine
