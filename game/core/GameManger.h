#pragma once
// Which level is played, and loading it: resuming saved progress, the environment, the map and
// the template mini-games of a day, and the day number that the player and every event see.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class LevelTemplate;
class StageTemplate;

class GameManger {
 public:
  static int LevelId;
  static int VideoUnlockItemMapId;
  static int MaxLevelId;
  static const LevelTemplate* levelTmp;
  static const StageTemplate* stageTmp;
  static engine::Handle<engine::GameObject> level;
  static engine::Handle<engine::GameObject> RunGame;
  static engine::Handle<engine::GameObject> ScanCarGame;
  static engine::Handle<engine::GameObject> BreakCarGame;
  static engine::Handle<engine::GameObject> CourtGame;
  static int sceneId;
  static engine::Handle<engine::GameObject> Scene;
  static constexpr int loopStartId = 1061;
  // The bonus map id the current map took at its creation (0 for a regular day); the map's
  // scene controller sets it, and the day number reads it.
  static int MapVideoUnlockItemMapId;

  static void Init();
  static void SetMaxLevel();
  static void CheakLevelIdMax();
  static void LoadLevel();
  static void InitLevel();
  static void LoadRunGame(int id);
  static void LoadScanCarGame(int id);
  static void LoadBreakCarGame();
  static void LoadCourtGame();
  static void NextLevel();
  static void Replay();
  static int GetDay();
  static int GetBaseDay();
};

}  // namespace game
