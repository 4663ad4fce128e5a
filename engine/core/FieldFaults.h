#pragma once
// Faults of a field that takes its value but cannot use all of it (an animator whose controller
// file does not load carries on without one). The field reports and keeps going; while a template
// is built the instantiator collects the reports and names the file, node and field, so the
// content check sees them and a screen still opens at run time. Outside a scope a report is an
// error in the log.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FieldFaults {
 public:
  static void Report(std::string message);

  // Collects the reports made on this thread while it lives (the innermost scope takes them).
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    std::vector<std::string> Take() { return std::exchange(faults_, {}); }
    // As Take, without touching the list when nothing was reported (the common case).
    std::vector<std::string> TakeIfAny() { return faults_.empty() ? std::vector<std::string>{} : Take(); }

   private:
    friend class FieldFaults;
    std::vector<std::string> faults_;
    Scope* outer_;
  };
};

}  // namespace engine
