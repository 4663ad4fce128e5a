/*
 * Decides reachability from a list of interfaces, which comes from getifaddrs or from the lister
 * given at construction. The list is fetched anew on each unforced check, so a changed connection
 * shows at the next call.
 */
#include "engine/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

Reachability::Reachability(Lister lister) : lister_(lister ? std::move(lister) : Lister(&SystemInterfaces)) {}

bool Reachability::IsReachable() const {
  // A forced answer, true or false, returns before the lister runs.
  if (forced_) return *forced_;
  return AnyUsable(lister_());
}

bool Reachability::AnyUsable(std::span<const NetworkInterface> interfaces) {
  return std::any_of(interfaces.begin(), interfaces.end(),
                     [](const NetworkInterface& i) { return i.up && !i.loopback && i.hasAddress; });
}

std::vector<NetworkInterface> Reachability::SystemInterfaces() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) {
    // Without a list nothing can be shown to be online; say why once per check.
    Log::Warning("reachability: getifaddrs failed; treating the device as offline");
    return {};
  }
  // Owns the C list, so it is freed even if building the result throws.
  std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(raw, &freeifaddrs);
  std::vector<NetworkInterface> out;
  for (ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_name == nullptr) continue;
    // getifaddrs reports an interface once per address, so eth0 with IPv4 and IPv6 comes up
    // repeatedly; matching by name folds these entries into one.
    auto it = std::find_if(out.begin(), out.end(), [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
    if (it == out.end()) {
      out.push_back({entry->ifa_name, false, false, false});
      it = std::prev(out.end());
    }
    it->up = it->up || (entry->ifa_flags & IFF_UP) != 0;
    it->loopback = it->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr may be null for an interface without an address.
    int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
  }
  return out;
}

}  // namespace engine
