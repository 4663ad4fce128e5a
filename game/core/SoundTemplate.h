#pragma once
// Every sound key ("group:name") with its clips and how it plays: a ":"-separated list of clip
// names picked from at random, delay, loop, volume, and the keys it must not play over or stops.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class SoundTemplate : public GeneratedTable<SoundTemplate> {
 public:
  std::string key;
  std::string MutexSoundID;         // ","-separated keys: refused while one of them plays
  std::string MutexAndStopSoundID;  // ","-separated keys stopped before this one plays
  float MutexGapTime = 0;           // seconds between two accepted requests; 0: no limit
  std::string Name;
  float Delay = 0;
  bool IsLoop = false;
  float Volume = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
