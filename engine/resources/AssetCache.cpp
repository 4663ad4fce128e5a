#include "engine/resources/AssetCache.h"

#include <atomic>

#include "engine/resources/Resources.h"

namespace engine::detail {

std::string ClearOnRootChange(const std::string& kind, std::function<void()> clear) {
  // Each cache its own hook, even two of one kind.
  static std::atomic<int> serial{0};
  std::string hook = "asset cache " + std::to_string(++serial) + ": " + kind;
  Resources::OnRootChange(hook, std::move(clear));
  return hook;
}

void ForgetRootChange(const std::string& hook) { Resources::OnRootChange(hook, nullptr); }

}  // namespace engine::detail
