#pragma once
// The publisher's cross-promotion widget: the game only activates and deactivates it; a
// renderer draws it while active.
#include <functional>

namespace engine {

class CrossPromoWidget {
 public:
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // The owning SDK writes the change to its call log.
  void OnChange(std::function<void(bool)> listener) { listener_ = std::move(listener); }

 private:
  bool active_ = false;
  std::function<void(bool)> listener_;
};

}  // namespace engine
