#pragma once
// Connects the automation driver to the local SDK stand-ins: the `sdk` verb (ready, complete,
// close, fail, state) and the event logs "analytics" (what the publisher recorded) and "sdk"
// (every call and event of the stand-ins, in one order when they share a call log). When the
// ad-mediation stand-in keeps a call log of its own, it is the separate log "ads".
//
// The stand-ins are asked for at every request, so they may be made, replaced or gone
// between requests; null means "not running" and the verb says so.
//
//   engine::SdkAutomation::AttachServices(engine::AutomationDriver::Of(engine), engine);
//   // or, for stand-ins of one's own:
//   engine::SdkAutomation::Attach(driver, [&] { return publisher.get(); }, [&] { return ads.get(); });
#include <functional>

namespace engine {

class AutomationDriver;
class Engine;
class LocalAdMediation;
class LocalPublisherSdk;

class SdkAutomation {
 public:
  using PublisherSource = std::function<LocalPublisherSdk*()>;
  using AdsSource = std::function<LocalAdMediation*()>;

  static void Attach(AutomationDriver& driver, PublisherSource publisher, AdsSource ads);
  // The engine's SdkServices, once the game has made them (the driver never makes them itself).
  static void AttachServices(AutomationDriver& driver, Engine& engine);
};

}  // namespace engine
