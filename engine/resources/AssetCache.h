#pragma once
// Assets of one kind (clips, controllers, timelines, meshes, materials) loaded once by path and
// shared. Every cache empties itself when the asset root changes, so nothing read from the old
// root outlives it.
//
//   std::shared_ptr<const Clip> Clip::Load(const std::string& path) {
//     static AssetCache<const Clip> cache("clip");
//     return cache.Get(path, [](const std::string& p) { return Parse(ReadFile(p)); });
//   }
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

namespace detail {
// Hangs `clear` on the asset root's change and answers the hook's name, for ForgetRootChange.
std::string ClearOnRootChange(const std::string& kind, std::function<void()> clear);
void ForgetRootChange(const std::string& hook);
}  // namespace detail

template <class T>
class AssetCache {
 public:
  // `kind` names the assets in error messages: kind "clip" reads `clip "Anim/Walk": ...`.
  explicit AssetCache(std::string kind)
      : kind_(std::move(kind)), hook_(detail::ClearOnRootChange(kind_, [this] { Clear(); })) {}
  ~AssetCache() { detail::ForgetRootChange(hook_); }
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  // The asset at `path`, made by `load(path)` the first time it is asked for. A load that throws
  // caches nothing and throws std::runtime_error with the kind and the path in front of its message.
  template <class Load>
  std::shared_ptr<T> Get(const std::string& path, Load&& load) {
    {
      std::lock_guard lock(mutex_);
      if (auto it = assets_.find(path); it != assets_.end()) return it->second;
    }
    // Loaded outside the lock: one asset may load others of the same kind on the way.
    std::shared_ptr<T> made;
    try {
      made = load(path);
    } catch (const std::exception& e) {
      throw std::runtime_error(kind_ + " \"" + path + "\": " + e.what());
    }
    std::lock_guard lock(mutex_);
    return assets_.try_emplace(path, std::move(made)).first->second;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    assets_.clear();
  }

 private:
  std::string kind_;
  std::string hook_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<T>> assets_;
};

}  // namespace engine
