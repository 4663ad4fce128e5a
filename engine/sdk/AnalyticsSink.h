#pragma once
// Where the local publisher sends what a real one would upload.
#include "engine/sdk/AnalyticsRecord.h"

namespace engine {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // False when the record could not be kept (a file that cannot be written).
  virtual bool Record(const AnalyticsRecord& record) = 0;
};

}  // namespace engine
