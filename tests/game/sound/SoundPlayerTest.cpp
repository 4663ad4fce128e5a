/*
 * Drives KvSound2D directly with clips and clip names, without the sound keys that the game uses.
 * PlayEffect takes over an idle entry or adds a new one and returns an id, counting up from 1025,
 * by which the other effect calls find that entry. The first two entries are pooled and outlast
 * their sounds, while later ones go when stopped or at a clean-up that runs once a second. The
 * tests look at the entries, the listener and the device's records, and let clips end by running
 * the engine for a given time.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Common.h"

using namespace game;

namespace {

class SoundPlayerTest : public SoundFixture {
 protected:
  // Every test starts with a fresh player and no effects, so the first id given out is 1025 again.
  SoundPlayerTest() { player = MakePlayer(); }
  // Takes the full path, as in "Audio/Money"; the KvSound2D calls that take a name want it without
  // the folder.
  static std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::Load(name); }
  KvSound2D* player = nullptr;
};

TEST_F(SoundPlayerTest, ThePlayerOwnsTheListenerAndALoopingBackgroundSource) {
  EXPECT_EQ(KvSound2D::Instance(), player);
  EXPECT_NE(player->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
  ASSERT_NE(player->BackgroundSource(), nullptr);
  EXPECT_TRUE(player->BackgroundSource()->loop());
  EXPECT_FALSE(player->BackgroundSource()->isPlaying());
  // A second player does nothing at all.
  auto* second = MakePlayer();
  // The first player stays the instance, and the second adds neither a source nor a listener to
  // its object.
  EXPECT_EQ(KvSound2D::Instance(), player);
  EXPECT_EQ(second->gameObject()->GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_EQ(second->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
}

TEST_F(SoundPlayerTest, AStoredMuteSilencesTheListenerFromTheStart) {
  // The player made by the constructor has to go first, or the new one would count as a second
  // player and never apply the stored mute.
  engine::Object::Destroy(player->gameObject());
  engine::Prefs::Store().SetInt(KvSound2D::kMuteKey, 1);
  // Starting from full volume, the 0 read below can only come from the stored mute.
  engine::AudioListener::SetVolume(1);
  MakePlayer();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  // Starts as true so that a false afterwards proves the callback ran with the new state.
  bool told = true;
  KvSound2D::OnMuteCallback().Add([&](bool isMute) { told = isMute; });
  KvSound2D::SetMute(false);
  EXPECT_FALSE(told);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(engine::Prefs::Store().GetInt(KvSound2D::kMuteKey), 0);
}

TEST_F(SoundPlayerTest, AnIdleSourceIsReusedUnderANewId) {
  const int money = KvSound2D::PlayEffect(Clip("Audio/Money"), false, 1, 0);  // 0.8 s
  const int right = KvSound2D::PlayEffect(Clip("Audio/Right"), false, 1, 0);  // 0.45 s
  EXPECT_EQ(money, 1025);
  EXPECT_EQ(right, 1026);
  const auto moneySource = KvSound2D::FindEffect(money)->Source;
  // After 1 s both clips have ended, Right at 0.45 s and Money at 0.8 s. The bell still takes
  // Money's entry, so the choice goes by the order of the entries and not by which fell silent
  // first.
  Eng().RunSeconds(1);
  const int bell = KvSound2D::PlayEffect(Clip("Audio/Bell"), false, 1, 0);
  EXPECT_EQ(bell, 1027);
  EXPECT_EQ(player->Effects().size(), 2u);
  EXPECT_EQ(KvSound2D::FindEffect(bell)->Source, moneySource);  // the oldest idle entry
  EXPECT_TRUE(KvSound2D::FindEffect(bell)->IsInPool);
  // The entry was renumbered from 1025 to 1027, so code still holding the old id cannot stop or
  // query the sound that took its place.
  EXPECT_EQ(KvSound2D::FindEffect(money), nullptr);
  EXPECT_FALSE(KvSound2D::IsPlaying(money));
  KvSound2D::StopEffect(money);  // the old id reaches nothing
  EXPECT_TRUE(KvSound2D::IsPlaying(bell));
}

TEST_F(SoundPlayerTest, ASourceStoppedAtOnceIsNotReusedInTheSameMoment) {
  const int first = KvSound2D::PlayEffect(Clip("Audio/Money"), false, 1, 0);
  KvSound2D::StopEffect(first);
  // No time has passed since the stop, so the first entry is not free yet and a second one is
  // added.
  const int second = KvSound2D::PlayEffect(Clip("Audio/Right"), false, 1, 0);
  ASSERT_EQ(player->Effects().size(), 2u);
  EXPECT_NE(KvSound2D::FindEffect(second)->Source, KvSound2D::FindEffect(first)->Source);
  // A paused effect is never taken either.
  KvSound2D::PauseEffect(second);
  Eng().RunSeconds(1);
  // By now the first entry has been idle for a second and is renumbered, which is why its old id
  // finds nothing below. The paused one is silent too but keeps its place.
  const int third = KvSound2D::PlayEffect(Clip("Audio/Bell"), false, 1, 0);
  EXPECT_NE(KvSound2D::FindEffect(third)->Source, KvSound2D::FindEffect(second)->Source);
  EXPECT_EQ(KvSound2D::FindEffect(first), nullptr);  // the idle one was
}

TEST_F(SoundPlayerTest, StoppingKeepsPooledSourcesAndDestroysTheRest) {
  // All three loop, so none falls idle to be reused and the third has to become an extra entry
  // outside the pool.
  const int a = KvSound2D::PlayEffect(Clip("Audio/Heart"), true, 1, 0);
  const int b = KvSound2D::PlayEffect(Clip("Audio/water"), true, 1, 0);
  const int c = KvSound2D::PlayEffect(Clip("Audio/SubGun"), true, 1, 0);
  EXPECT_TRUE(KvSound2D::FindEffect(a)->IsInPool);
  EXPECT_TRUE(KvSound2D::FindEffect(b)->IsInPool);
  ASSERT_FALSE(KvSound2D::FindEffect(c)->IsInPool);
  // Taken before the stop because the entry disappears with it; the reference tests false once the
  // source is destroyed.
  const auto extra = KvSound2D::FindEffect(c)->Source;
  KvSound2D::StopEffect(c);
  EXPECT_EQ(KvSound2D::FindEffect(c), nullptr);
  EXPECT_FALSE(extra);
  KvSound2D::StopEffect(a);
  // A stopped pooled entry keeps its id until it is reused, but lets go of its clip.
  ASSERT_NE(KvSound2D::FindEffect(a), nullptr);
  EXPECT_FALSE(KvSound2D::IsPlaying(a));
  EXPECT_EQ(KvSound2D::FindEffect(a)->Source->clip(), nullptr);
  // A refused PlayEffect returns -1, so callers may pass that value on without checking it.
  KvSound2D::StopEffect(-1);  // nothing
  // Stop all but one.
  const int d = KvSound2D::PlayEffect(Clip("Audio/SubGun"), true, 1, 0);
  KvSound2D::StopAllEffectExcept(b);
  EXPECT_TRUE(KvSound2D::IsPlaying(b));
  EXPECT_EQ(KvSound2D::FindEffect(d), nullptr);
  KvSound2D::StopAllEffect();
  EXPECT_FALSE(KvSound2D::IsPlaying(b));
  EXPECT_EQ(player->Effects().size(), 2u);
}

TEST_F(SoundPlayerTest, TheCleanUpClearsFinishedExtraSourcesOnceASecond) {
  // Two loops occupy the pool, so the five effects after them are all extras.
  KvSound2D::PlayEffect(Clip("Audio/Heart"), true, 1, 0);
  KvSound2D::PlayEffect(Clip("Audio/water"), true, 1, 0);
  int extra[3];
  for (int& id : extra) id = KvSound2D::PlayEffect(Clip("Audio/button"), false, 1, 0);  // 0.1 s
  const int looping = KvSound2D::PlayEffect(Clip("Audio/SubGun"), true, 1, 0);
  const int paused = KvSound2D::PlayEffect(Clip("Audio/Money"), false, 1, 0);
  KvSound2D::PauseEffect(paused);
  EXPECT_EQ(player->Effects().size(), 7u);
  Eng().RunSeconds(0.5f);
  EXPECT_EQ(player->Effects().size(), 7u);  // the first clean-up is 1 s after the start
  // At 1.1 s the clean-up has run: of 7 entries the 3 finished buttons are gone. The loop and the
  // paused effect stay although they are extras, along with the pooled pair.
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(player->Effects().size(), 4u);
  for (int id : extra) EXPECT_EQ(KvSound2D::FindEffect(id), nullptr);
  EXPECT_NE(KvSound2D::FindEffect(looping), nullptr);
  EXPECT_NE(KvSound2D::FindEffect(paused), nullptr);
  Eng().Step();
  EXPECT_EQ(player->gameObject()->GetComponents<engine::AudioSource>().size(), 5u);  // background + 4
}

TEST_F(SoundPlayerTest, TheCleanUpSparesTheTwoPooledSources) {
  KvSound2D::PlayEffect(Clip("Audio/button"), false, 1, 0);
  KvSound2D::PlayEffect(Clip("Audio/button"), false, 1, 0);
  Eng().RunSeconds(0.5f);
  KvSound2D::PlayEffect(Clip("Audio/button"), false, 1, 0);  // both idle: reused, no third
  EXPECT_EQ(player->Effects().size(), 2u);
  // Several clean-ups pass in 3 s, and the two finished entries remain because they are pooled.
  Eng().RunSeconds(3);
  EXPECT_EQ(player->Effects().size(), 2u);
}

TEST_F(SoundPlayerTest, AStoredEffectsMuteRefusesEffectsAndOneShots) {
  KvSound2D::SetMuteSoundEffect(true);
  EXPECT_EQ(engine::Prefs::Store().GetInt(KvSound2D::kMuteSoundEffectKey), 1);
  EXPECT_EQ(KvSound2D::PlayEffect(Clip("Audio/Money"), false, 1, 0), -1);
  // A one-shot gives no id to check, so its refusal shows only in the device's empty record.
  KvSound2D::PlayEffectOneShot(Clip("Audio/Money"), 1);
  EXPECT_TRUE(Heard().Played().empty());
}

TEST_F(SoundPlayerTest, EffectsByClipNameReportAMissingClip) {
  engine::LogCapture log;
  EXPECT_EQ(KvSound2D::PlayEffect("no_such_clip", false, 1, 0), -1);
  KvSound2D::PlayEffectOneShot("no_such_clip", 1);
  EXPECT_EQ(log.Count("KvSound2D: not found audio clip no_such_clip"), 2u);
  // The failed requests above used up no id: this first accepted effect still gets 1025.
  EXPECT_EQ(KvSound2D::PlayEffect("Money", false, 1, 0.5f), 1025);
  EXPECT_TRUE(KvSound2D::IsPlaying(1025));  // waiting for its delayed start
  EXPECT_TRUE(Heard().Played().empty());
  // This passes the 0.5 s delay, and only then does the device record a start.
  Eng().RunSeconds(0.55f);
  ASSERT_EQ(Heard().Played().size(), 1u);
}

TEST_F(SoundPlayerTest, TheSameBackgroundMusicIsNotStartedTwice) {
  engine::LogCapture log;
  KvSound2D::PlayBackgroundMusic("bg", 1);
  Eng().RunSeconds(1);
  KvSound2D::PlayBackgroundMusic("bg", 1);
  EXPECT_EQ(Heard().Played().size(), 1u);
  // A restart would have put the position back near 0.
  EXPECT_NEAR(player->BackgroundSource()->time(), 1.0f, 0.02f);
  EXPECT_EQ(log.Count("PlayBackgroundMusic Audio/bg"), 1u);
  // The request is logged before the clip is looked up, so both lines appear. The failure leaves
  // the running music and the remembered name as they were.
  KvSound2D::PlayBackgroundMusic("no_such_music", 1);
  EXPECT_TRUE(log.Contains("PlayBackgroundMusic Audio/no_such_music"));
  EXPECT_TRUE(log.Contains("KvSound2D: not found audio clip no_such_music"));
  EXPECT_EQ(player->BackgroundSource()->clipPath(), "Audio/bg");
  EXPECT_TRUE(player->BackgroundSource()->isPlaying());
  EXPECT_EQ(KvSound2D::s_lastPlayingBgMusicName(), "bg");
}

TEST_F(SoundPlayerTest, WithoutAPlayerEveryRequestIsRefusedQuietly) {
  // A real id, so that the lookups below fail for want of a player and not because the id was
  // never given out.
  const int id = KvSound2D::PlayEffect(Clip("Audio/Heart"), true, 1, 0);
  engine::LogCapture log;
  engine::Object::Destroy(player->gameObject());
  Eng().Step();
  EXPECT_EQ(KvSound2D::Instance(), nullptr);
  EXPECT_EQ(KvSound2D::PlayEffect(Clip("Audio/Money"), false, 1, 0), -1);
  EXPECT_FALSE(KvSound2D::IsPlaying(id));
  EXPECT_EQ(KvSound2D::FindEffect(id), nullptr);
  KvSound2D::PauseBackgroundMusic();
  // With a player this call logs a line, so the empty log shows that it returns before getting
  // that far.
  KvSound2D::PlayBackgroundMusic("bg", 1);
  KvSound2D::StopAllEffect();
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
