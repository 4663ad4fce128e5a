#pragma once
// Appends each record as one JSON object per line, flushed at once so a killed run keeps every
// event written before the kill. The file is opened on the first record.
#include <filesystem>
#include <fstream>

#include "engine/sdk/AnalyticsSink.h"

namespace engine {

class JsonLinesAnalyticsSink : public AnalyticsSink {
 public:
  explicit JsonLinesAnalyticsSink(std::filesystem::path path) : path_(std::move(path)) {}
  bool Record(const AnalyticsRecord& record) override;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  bool failed_ = false;  // warn once, not at every event
};

}  // namespace engine
