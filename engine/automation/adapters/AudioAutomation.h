#pragma once
// Connects the automation driver to what the game made heard: the event log "audio", one entry
// per clip started (a voice's clip or a one-shot over it), with its resource path, volume, loop
// and mute flags and the volume it was heard at. It reads the headless sound output, which
// records every start; with a real mixer the log stays empty.
//
//   engine::AudioAutomation::AttachServices(engine::AutomationDriver::Of(engine), engine);
//   // "events since 3 audio" -> {"audio":[{"clip":"Audio/Right","oneShot":true,...}],"mark":3}
namespace engine {

class AutomationDriver;
class Engine;

class AudioAutomation {
 public:
  // The engine's audio system, asked for at each request (the driver never makes it).
  static void AttachServices(AutomationDriver& driver, Engine& engine);
};

}  // namespace engine
