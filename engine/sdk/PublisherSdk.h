#pragma once
// The publisher SDK as the game sees it: start-up with a ready signal, level notices, analytics
// events, remote configuration, a privacy page and a cross-promotion widget.
//
// Every callback (ready, completions) runs on the main thread from the frame update, never
// inside the call that caused it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Connection.h"

namespace engine {

class CrossPromoWidget;

class PublisherSdk {
 public:
  using Completion = std::function<void()>;

  virtual ~PublisherSdk() = default;

  // Called once when initialisation has finished; a listener added after that is called at the
  // next frame update.
  [[nodiscard]] virtual Connection AddReadyListener(std::function<void()> listener) = 0;
  virtual void Initialize() = 0;
  virtual bool IsReady() const = 0;

  // Remote configuration; the default until the SDK is ready or when the key is missing.
  virtual int GetRemoteInt(std::string_view key, int defaultValue) const = 0;
  virtual std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const = 0;

  virtual void LevelStarted(std::int64_t level, Completion done) = 0;
  virtual void LevelCompleted(std::int64_t level, Completion done, std::string_view levelName) = 0;
  virtual void LevelFailed(std::int64_t level, Completion done, std::string_view levelName) = 0;

  virtual void TrackEvent(std::string_view name, std::string_view custom1, std::string_view custom2,
                          std::string_view custom3) = 0;

  virtual void OpenPrivacyPage(Completion done) = 0;
  virtual CrossPromoWidget& CrossPromo() = 0;

  // Delivers the queued callbacks; the frame loop calls it once per frame.
  virtual void Update(float unscaledDeltaSeconds) = 0;
};

}  // namespace engine
