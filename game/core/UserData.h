#pragma once
// The game's save data: one handle per saved key, the money of the checkpoint decisions, and the
// operations on progress, skins, the daily bonus and the result screen's skin offer.
#include <chrono>
#include <optional>
#include <string>

#include "game/core/DataHelp.h"

namespace game {

class UserData {
 public:
  static DataHelp LevelId;
  static DataHelp PassMaxLevelId;
  static DataHelp PassAllNum;
  static DataHelp money;
  static DataHelp unlockItem;
  static DataHelp unlockItemProgress;
  static DataHelp PeopleSkinId;
  static DataHelp PeopleHasSkin;
  static DataHelp PeopleSex;
  static DataHelp officerStateLevel;
  static DataHelp HomeMoneyVideoLevel;
  static DataHelp DaybonusDate;
  static DataHelp AccelerateSuccessLoadMapId;
  static DataHelp GameResultSkin;
  static DataHelp IsShowGameResultSkin;

  static constexpr int LevelSpecialMoney = 200;
  static constexpr int CourtGameWrongChooseMoney = -100;
  static constexpr int LevelBaseMoney = 100;
  static constexpr int RightChooseMoney = 50;
  static constexpr int WrongChooseMoney = 25;

  static void FinishLevel(int level);
  static void AddPeopleSkin(int id);
  static bool LevelIsPass(int level);
  static bool IsMAXOfficerStateLevel(int level);
  static bool IsMAXOfficerStateLevel();
  static void SetGetDaybonusDate();
  static bool IsGetDaybonusDateToday();
  static void OpenSignInUI();
  static int GetGameResultSkinId();
  static void SetGameResultSkinId(int id);

  // The daily-bonus date is written in one fixed form ("2026-12-26 07:38:17"); the older
  // locale form ("12/26/2026 7:38:17 AM") is still read. Null when the text is neither.
  static std::optional<std::chrono::system_clock::time_point> ParseDaybonusDate(const std::string& text);
  static std::string FormatDaybonusDate(std::chrono::system_clock::time_point t);
};

}  // namespace game
