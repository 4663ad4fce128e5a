/*
 * Keeps a per-thread stack of scopes linked through outer_; each destructor restores outer_, so
 * scopes must end in reverse order of creation.
 */
#include "engine/core/FieldFaults.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
thread_local FieldFaults::Scope* current = nullptr;
}  // namespace

FieldFaults::Scope::Scope() : outer_(current) { current = this; }

FieldFaults::Scope::~Scope() { current = outer_; }

void FieldFaults::Report(std::string message) {
  if (current)
    current->faults_.push_back(std::move(message));
  else
    Log::Error(message);
}

}  // namespace engine
