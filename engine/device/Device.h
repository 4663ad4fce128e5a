#pragma once
// The running engine's device services (language, screen, vibration, reachability, clock, quit).
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"

namespace engine {

class Device : public EngineService {
 public:
  static DeviceServices& Current() { return Engine::Current().Service<Device>().services_; }

 private:
  DeviceServices services_;
};

}  // namespace engine
