#pragma once
// The publisher's privacy page as a screen of the engine: a title, a text and a close button.
// It needs no network. A renderer draws it while open; a person or the automation driver
// presses Close().
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PrivacyPage {
 public:
  PrivacyPage(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

  bool IsOpen() const { return open_; }
  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }

  // Opening an open page keeps it open; every caller's completion runs when it closes.
  void Open(std::function<void()> onClosed);
  // False when the page was not open.
  bool Close();

  // The owning SDK queues the completions so they run at the next frame update.
  void OnClosed(std::function<void(std::vector<std::function<void()>>)> listener) { listener_ = std::move(listener); }

 private:
  std::string title_;
  std::string text_;
  bool open_ = false;
  std::vector<std::function<void()>> completions_;
  std::function<void(std::vector<std::function<void()>>)> listener_;
};

}  // namespace engine
