/*
 * Holds the game's sound list as a constant table and copies it into SoundTemplate rows. The table
 * is plain literal data; Fill makes one heap object per entry and hands it to the caller's
 * container. Nothing is played or checked here.
 */
#include "game/core/SoundTemplate.h"

#include <string_view>

namespace game {

namespace {
// Rows are filled by position, so field order must match the columns of kRows. The two mutex
// columns share a type, and swapping them would still compile.
struct Literal {
  std::string_view key;
  // Empty in rows that name no excluding key. A value must be a full key with its group, such as
  // "Common:Metal", not a clip name.
  std::string_view MutexSoundID;
  std::string_view MutexAndStopSoundID;
  // With 0.1, a request 0.05 s after an accepted one falls inside the gap, while one 0.2 s after
  // it doesn't.
  float MutexGapTime;
  // Not derivable from the key: "Common:PoliceCar" and "Common:PoliceCarLoop" both use the clip
  // "policeCar" and differ only in IsLoop.
  std::string_view Name;
  float Delay;
  bool IsLoop;
  float Volume;
};

// "Common:Metal" and "Common:Saw2" exclude themselves: a new request waits until the running loop
// is stopped. "Common:CostMoney" picks one of five coin clips and plays at most one per 0.1 s.
constexpr Literal kRows[] = {
    {"BGM:bg", "", "", 0.0f, "bg", 0.0f, true, 1.0f},
    {"Common:button", "", "", 0.0f, "button", 0.0f, false, 1.0f},
    {"Common:handcuffs", "", "", 0.0f, "handcuffs", 0.0f, false, 1.0f},
    {"Common:Victory", "", "", 0.0f, "Victory", 0.0f, false, 1.0f},
    {"Common:Failed", "", "", 0.0f, "Failed", 0.0f, false, 1.0f},
    {"Common:cut", "", "", 0.0f, "cut", 0.0f, false, 1.0f},
    {"Common:boom", "", "", 0.0f, "boom", 0.0f, false, 1.0f},
    {"Common:Drive", "", "", 0.0f, "Drive", 0.0f, false, 1.0f},
    {"Common:Brake", "", "", 0.0f, "Brake", 0.0f, false, 1.0f},
    {"Common:Heart", "", "", 0.0f, "Heart", 0.0f, true, 1.0f},
    {"Common:open", "", "", 0.0f, "open", 0.0f, false, 1.0f},
    {"Common:SubGun", "", "", 0.0f, "SubGun", 0.0f, true, 1.0f},
    {"Common:Shoot", "", "", 0.0f, "Shoot", 0.0f, false, 1.0f},
    {"Common:ManTalk", "", "", 0.0f, "ManTalk", 0.0f, false, 1.0f},
    {"Common:WomenTalk", "", "", 0.0f, "WomenTalk", 0.0f, false, 1.0f},
    {"Common:Money", "", "", 0.0f, "Money", 0.0f, false, 1.0f},
    {"Common:PoliceCar", "", "", 0.0f, "policeCar", 0.0f, false, 1.0f},
    {"Common:Right", "", "", 0.0f, "Right", 0.0f, false, 1.0f},
    {"Common:Wrong", "", "", 0.0f, "Wrong", 0.0f, false, 1.0f},
    {"Common:ClockIn", "", "", 0.0f, "ClockIn", 0.0f, false, 1.0f},
    {"Common:cargoaway", "", "", 0.0f, "cargoaway", 0.0f, false, 1.0f},
    {"Common:BAR", "", "", 0.0f, "BAR", 0.0f, false, 1.0f},
    {"Common:carcut", "", "", 0.0f, "carcut", 0.0f, false, 1.0f},
    {"Common:water", "", "", 0.0f, "water", 0.0f, true, 1.0f},
    {"Common:cheer", "", "", 0.0f, "cheer", 0.0f, false, 1.0f},
    {"Common:98k_change_1", "", "", 0.0f, "98k_change_1", 0.0f, false, 1.0f},
    {"Common:98k_change_2", "", "", 0.0f, "98k_change_2", 0.0f, false, 1.0f},
    {"Common:98k_change_3", "", "", 0.0f, "98k_change_3", 0.0f, false, 1.0f},
    {"Common:98k_Shot", "", "", 0.0f, "98k_Shot", 0.0f, false, 1.0f},
    {"Common:ricochet", "", "", 0.0f, "ricochet", 0.0f, false, 1.0f},
    {"Common:PoliceCarLoop", "", "", 0.0f, "policeCar", 0.0f, true, 1.0f},
    {"Common:CarCrash", "", "", 0.0f, "CarCrash", 0.0f, false, 1.0f},
    {"Common:ShootHit", "", "", 0.0f, "ShootHit", 0.0f, false, 1.0f},
    {"Common:Bell", "", "", 0.0f, "Bell", 0.0f, false, 1.0f},
    {"Common:Metal", "Common:Metal", "", 0.0f, "Metal", 0.0f, true, 0.5f},
    {"Common:Hydraulic", "", "", 0.0f, "Hydraulic", 0.0f, false, 1.0f},
    {"Common:Glass", "", "", 0.0f, "Glass", 0.0f, false, 0.5f},
    {"Common:Saw1", "", "", 0.0f, "Saw1", 0.0f, false, 0.3f},
    {"Common:Saw2", "Common:Saw2", "", 0.0f, "Saw2", 0.0f, true, 0.3f},
    {"Common:Saw3", "", "", 0.0f, "Saw3", 0.0f, false, 0.3f},
    {"Common:Body_Fall", "", "", 0.0f, "Body_Fall", 0.0f, false, 1.0f},
    {"Common:Judge", "", "", 0.0f, "Judge", 0.0f, false, 1.0f},
    {"Common:Engine_Loop", "", "", 0.0f, "Engine_Loop", 0.0f, true, 0.1f},
    {"Common:CostMoney", "", "", 0.1f, "money1:money2:money3:money4:money5", 0.0f, false, 1.0f},
};
}  // namespace

// Appends without clearing or looking for duplicate keys, so filling the same container twice
// would add the whole list again.
void SoundTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<SoundTemplate>();
    // The views point at string literals; the row's std::string members take their own copies.
    r->key = std::string(l.key);
    r->MutexSoundID = std::string(l.MutexSoundID);
    r->MutexAndStopSoundID = std::string(l.MutexAndStopSoundID);
    r->MutexGapTime = l.MutexGapTime;
    r->Name = std::string(l.Name);
    r->Delay = l.Delay;
    r->IsLoop = l.IsLoop;
    r->Volume = l.Volume;
    // Ownership passes to `rows`, and `r` is null afterwards, so set fields before this line.
    rows.push_back(std::move(r));
  }
}

}  // namespace game
