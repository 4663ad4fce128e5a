#pragma once
// The device language as the game records it. The game needs to tell English and the two
// Chinese scripts apart; every other language is Other, with its ISO code kept beside it.
namespace engine {

enum class SystemLanguage : int {
  Chinese = 6,
  English = 10,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Other = 100,
};

}  // namespace engine
