#pragma once
// The full-screen ad on screen: which kind, which placement, its countdown and, once the
// countdown has run out, its close button. A renderer draws it from this state; a person or
// the automation driver presses Close() and Click(). Headless, the owning SDK closes it by
// itself when its time is up.
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };

class AdOverlay {
 public:
  bool IsShowing() const { return showing_; }
  AdKind Kind() const { return kind_; }
  // The rewarded video's placement; empty for an interstitial.
  const std::string& Placement() const { return placement_; }
  float Duration() const { return duration_; }
  float Remaining() const { return remaining_; }
  // Whole seconds left, as the countdown shows them ("3", "2", "1", then the close button).
  int SecondsLeft() const;
  bool CloseAvailable() const { return showing_ && remaining_ <= 0; }

  // The close button: false while it is not there yet. A rewarded video watched to the end
  // grants its reward.
  bool Close();
  // A tap on the ad; false when nothing is showing.
  bool Click();

 private:
  friend class LocalAdMediation;

  void Begin(AdKind kind, std::string placement, float duration);
  void Advance(float seconds);
  void End() { showing_ = false; }

  bool showing_ = false;
  AdKind kind_ = AdKind::Interstitial;
  std::string placement_;
  float duration_ = 0;
  float remaining_ = 0;
  std::function<void()> onClose_;
  std::function<void()> onClick_;
};

}  // namespace engine
