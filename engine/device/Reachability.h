#pragma once
// Whether the device can reach the internet: some network interface is up, is not the loopback
// and has an address. No packet is sent, so this answers "connected to a network", as a phone's
// own status does. Tests and the automation driver can force the answer.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/device/NetworkInterface.h"

namespace engine {

class Reachability {
 public:
  using Lister = std::function<std::vector<NetworkInterface>()>;

  // Lists the machine's interfaces (getifaddrs) unless another lister is given.
  explicit Reachability(Lister lister = {});

  bool IsReachable() const;
  void Force(bool reachable) { forced_ = reachable; }
  void ClearForce() { forced_.reset(); }
  std::optional<bool> Forced() const { return forced_; }

  static bool AnyUsable(std::span<const NetworkInterface> interfaces);
  // One entry per interface name, its flags and addresses merged.
  static std::vector<NetworkInterface> SystemInterfaces();

 private:
  Lister lister_;
  std::optional<bool> forced_;
};

}  // namespace engine
