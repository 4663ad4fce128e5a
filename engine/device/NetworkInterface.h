#pragma once
// One network interface of the device as the reachability check sees it.
#include <string>

namespace engine {

struct NetworkInterface {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
  bool operator==(const NetworkInterface&) const = default;
};

}  // namespace engine
