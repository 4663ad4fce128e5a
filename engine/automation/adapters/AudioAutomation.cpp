/*
 * Registers the "audio" event source as two functions over the null device's list of plays: one
 * gives the current mark, the other the entries since a mark. The mark is the length of that list,
 * so with 3 plays at the mark and 5 now, entries 3 and 4 are returned.
 */
#include "engine/automation/adapters/AudioAutomation.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/automation/AutomationDriver.h"

namespace engine {

void AudioAutomation::AttachServices(AutomationDriver& driver, Engine& engine) {
  // Looks the device up afresh for each request and gives null when there is no audio system or no
  // null device. The engine is captured by reference, so it must outlive the driver's use of these
  // functions.
  auto heard = [&engine]() -> const NullAudioDevice* {
    AudioSystem* audio = engine.FindService<AudioSystem>();
    return audio ? audio->nullDevice() : nullptr;
  };
  driver.AddEventSource("audio", EventSource{
                                     [heard]() -> std::uint64_t {
                                       const NullAudioDevice* device = heard();
                                       return device ? device->Played().size() : 0;
                                     },
                                     [heard](std::uint64_t mark) {
                                       nlohmann::json out = nlohmann::json::array();
                                       const NullAudioDevice* device = heard();
                                       if (!device) return out;
                                       const auto& played = device->Played();
                                       // A mark at or past the end of the list gives an empty
                                       // array.
                                       for (std::uint64_t i = mark; i < played.size(); ++i) {
                                         const NullAudioDevice::PlayRecord& r = played[i];
                                         out.push_back({{"clip", r.clip},
                                                        {"oneShot", r.oneShot},
                                                        {"loop", r.loop},
                                                        {"mute", r.mute},
                                                        {"volume", r.volume},
                                                        {"heardVolume", r.effectiveVolume},
                                                        {"time", r.startTime}});
                                       }
                                       return out;
                                     }});
}

}  // namespace engine
