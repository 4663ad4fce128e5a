/*
 * Hands each message first to every registered capture and then, if output is on, to the console.
 * Captures add themselves to one shared list when constructed and leave it when destroyed, so
 * Write only meets captures that still exist.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {

namespace {
bool g_enabled = true;
std::vector<LogCapture*>& Captures() {
  // Built on first use, so a capture made during static initialization already finds its list.
  static std::vector<LogCapture*> captures;
  return captures;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
  if (!g_enabled) return;
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  std::ostream& out = level == LogLevel::Info ? std::clog : std::cerr;
  out << prefix << text << '\n';
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
