#pragma once
// Whether an ad network has an ad when one is asked for: always, never, only once the run is a
// number of seconds old, or a repeating pattern that answers load after load
// ([true, false] fills every other load).
//
// JSON: "always" | "never" | {"afterSeconds": 30} | {"pattern": [true, false, false]}
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FillSchedule {
 public:
  enum class Mode { Always, Never, AfterSeconds, Pattern };

  FillSchedule() = default;
  static FillSchedule Always() { return FillSchedule(Mode::Always); }
  static FillSchedule Never() { return FillSchedule(Mode::Never); }
  static FillSchedule AfterSeconds(double seconds);
  // An empty pattern never fills.
  static FillSchedule Pattern(std::vector<bool> pattern);

  // Answers one load attempt made when the SDK has run `seconds`; a pattern moves on by one.
  bool NextFill(double seconds);
  Mode GetMode() const { return mode_; }
  std::string Describe() const;

  // Nullopt with `error` set when the value is not one of the forms above.
  static std::optional<FillSchedule> FromJson(const nlohmann::json& j, std::string& error);

 private:
  explicit FillSchedule(Mode mode) : mode_(mode) {}

  Mode mode_ = Mode::Always;
  double afterSeconds_ = 0;
  std::vector<bool> pattern_;
  size_t next_ = 0;
};

}  // namespace engine
