/*
 * Follows the voice, music and haptic switches through the Voice calls, the GameSetting cache and
 * the preference store, and on to what the headless audio device plays. StartEngine serves as a
 * restart: it leaves the cache empty but the store as it was, so a value still there afterwards
 * must have been written to the store. Tests that listen for sound call MakePlayer themselves,
 * since the fixture creates no player.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Common.h"
#include "game/core/GameSetting.h"
#include "game/core/Voice.h"

using namespace game;

namespace {

class SettingsTest : public SoundFixture {
 protected:
  // Call this only after MakePlayer(): without a player Instance() is null.
  engine::AudioSource& Music() { return *KvSound2D::Instance()->BackgroundSource(); }
  // Resuming a paused source adds no record to Played(), so this count tells a resume from a fresh
  // start.
  size_t MusicStarts() {
    size_t n = 0;
    for (const auto& r : Heard().Played()) n += r.clip == "Audio/bg";
    return n;
  }
};

TEST_F(SettingsTest, ANewInstallHasEverySwitchOn) {
  EXPECT_TRUE(Voice::GetVoice());
  EXPECT_TRUE(Voice::GetMusic());
  EXPECT_TRUE(Voice::GetHaptic());
  EXPECT_FALSE(engine::Prefs::Store().HasKey(Voice::voice));  // reading stores nothing
}

TEST_F(SettingsTest, SwitchesSurviveARestart) {
  Voice::SetVoice(false);
  Voice::SetMusic(false, false);
  Voice::SetHaptic(false);
  // The key is spelled out here because it is what saved settings are found by; a renamed key
  // would lose them.
  EXPECT_EQ(engine::Prefs::Store().GetString("GameSetting_voice"), "0");
  StartEngine();
  EXPECT_TRUE(GameSetting::ConfigList().empty());
  EXPECT_FALSE(Voice::GetVoice());
  EXPECT_FALSE(Voice::GetMusic());
  EXPECT_FALSE(Voice::GetHaptic());
  // Changing one switch must not disturb the others: after the second restart music is on and
  // voice is still off.
  Voice::SetMusic(true, false);
  StartEngine();
  EXPECT_TRUE(Voice::GetMusic());
  EXPECT_FALSE(Voice::GetVoice());
}

TEST_F(SettingsTest, OnlyTheText1IsOnAndReadsAreCached) {
  const char* stored[] = {"0", "yes", "", "1 ", "true"};
  for (const char* text : stored) {
    engine::Prefs::Store().SetString(Voice::voice, text);
    // Without this the "0" cached in the first round would answer for the other four texts, and
    // they would pass unread.
    GameSetting::ConfigList().clear();
    EXPECT_FALSE(Voice::GetVoice()) << '"' << text << '"';
  }
  // After the first read the store is not asked again.
  engine::Prefs::Store().SetString(Voice::music, "0");
  // This read caches "0", so the "1" written straight to the store below goes unseen.
  EXPECT_FALSE(Voice::GetMusic());
  engine::Prefs::Store().SetString(Voice::music, "1");
  EXPECT_FALSE(Voice::GetMusic());
}

TEST_F(SettingsTest, NumberSettingsKeepTheirTypeInTheStore) {
  GameSetting::SetConfig("speed", 1.25f, true);
  GameSetting::SetConfig("count", 7, true);
  // With false as the last argument the value stays in the cache: the store has no "draft" key,
  // and after the restart the default -1 comes back.
  GameSetting::SetConfig("draft", 3, false);
  EXPECT_EQ(GameSetting::ConfigList().at("speed"), "1.25");
  EXPECT_FLOAT_EQ(engine::Prefs::Store().GetFloat("speed"), 1.25f);
  EXPECT_EQ(engine::Prefs::Store().GetInt("count"), 7);
  EXPECT_FALSE(engine::Prefs::Store().HasKey("draft"));
  StartEngine();
  EXPECT_FLOAT_EQ(GameSetting::GetConfig_Float("speed", 0), 1.25f);
  EXPECT_EQ(GameSetting::GetConfig_Int("count", 0), 7);
  EXPECT_EQ(GameSetting::GetConfig_Int("draft", -1), -1);
  GameSetting::SetConfig("count", "many", false);
  EXPECT_EQ(GameSetting::GetConfig_Int("count", -2), -2);  // not a number: the default
}

TEST_F(SettingsTest, MusicPausesAndResumesWhereItWasWithTheSwitch) {
  MakePlayer();
  Voice::PlayBgMusic();
  EXPECT_TRUE(Voice::IsPlayingBackMusic());
  ASSERT_EQ(MusicStarts(), 1u);
  EXPECT_TRUE(Heard().Played()[0].loop);
  Eng().RunSeconds(2);
  // Passing true makes the switch act on the playing source at once, here by pausing it.
  Voice::SetMusic(false, true);
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_TRUE(Voice::IsPauseBackMusic());
  const float at = Music().time();
  // If the paused music still advanced, its position would be about 3 s past the noted one.
  Eng().RunSeconds(3);
  Voice::SetMusic(true, true);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_FLOAT_EQ(Music().time(), at);
  EXPECT_EQ(MusicStarts(), 1u);
  Voice::PlayBgMusic();  // playing already: nothing
  EXPECT_EQ(MusicStarts(), 1u);
}

TEST_F(SettingsTest, StartingWithMusicOffPlaysNoneUntilSwitchedOn) {
  Voice::SetMusic(false, false);
  StartEngine();
  // The clock is installed on the current device, so it is set again once the new engine is up.
  UseManualClock();
  MakePlayer();
  Voice::PlayBgMusic();
  EXPECT_FALSE(Voice::IsPlayingBackMusic());
  EXPECT_EQ(MusicStarts(), 0u);
  Voice::PlayNewBgMusic("BGM:bg");  // off: nothing changes
  EXPECT_EQ(MusicStarts(), 0u);
  // The earlier PlayBgMusic() was refused, so this is a first start from position 0, not a resume.
  Voice::SetMusic(true, true);
  EXPECT_EQ(MusicStarts(), 1u);
  EXPECT_EQ(Music().time(), 0.0f);
}

TEST_F(SettingsTest, EffectsOffSilencesOnlyEffects) {
  MakePlayer();
  Voice::PlayBgMusic();
  Voice::SetVoice(false);
  EXPECT_EQ(Common::PlaySoundEffect("Common:Money"), -1);
  EXPECT_TRUE(Music().isPlaying());
  // The single record is the music; the refused effect left none.
  EXPECT_EQ(Heard().Played().size(), 1u);
}

TEST_F(SettingsTest, AdsSilenceEverythingAndGiveBackFullVolume) {
  MakePlayer();
  Voice::PlayBgMusic();
  const int heart = Common::PlaySoundEffect("Common:Heart");
  engine::AudioListener::SetVolume(0.5f);
  Voice::PauseGlobalVoice();
  EXPECT_TRUE(Heard().Audible().empty());
  EXPECT_TRUE(KvSound2D::IsPlaying(heart));  // held silent, not stopped
  Voice::ResumeGlobalVoice();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);  // whatever it was before
  // These are the music and the heart effect, both heard again.
  EXPECT_EQ(Heard().Audible().size(), 2u);
  // With the music switched off the music stays paused after the ad.
  Voice::SetMusic(false, true);
  Voice::PauseGlobalVoice();
  Voice::ResumeGlobalVoice();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Music().isPlaying());
}

}  // namespace
