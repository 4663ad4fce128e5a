/*
 * Plays sounds by key, such as "Common:Money", through Common. The key selects a SoundTemplate row
 * with the clip names, the volume and the limits on repeated or competing sounds; a request that
 * passes the switches and those limits goes to KvSound2D, and the id it returns is kept under the
 * key for later stop, pause and resume calls. A refused request returns -1. Where a test needs a
 * special row it builds one and passes it as the last argument.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/Common.h"
#include "game/core/SoundTemplate.h"
#include "game/core/Voice.h"

using namespace game;

namespace {

class SoundRequestTest : public SoundFixture {
 protected:
  SoundRequestTest() { player = MakePlayer(); }
  KvSound2D* player = nullptr;
};

TEST_F(SoundRequestTest, TheTableHasEveryKey) {
  // The "Common" group has 43 of the 44 rows; the one left is "BGM:bg".
  EXPECT_EQ(SoundTemplate::Dic().size(), 44u);
  EXPECT_EQ(SoundTemplate::Lis("Common").size(), 43u);
  const SoundTemplate* coins = SoundTemplate::Tem("Common:CostMoney");
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->Name, "money1:money2:money3:money4:money5");
  EXPECT_FLOAT_EQ(coins->MutexGapTime, 0.1f);
  EXPECT_EQ(SoundTemplate::Tem("Common:PoliceCarLoop")->Name, "policeCar");
  // Every clip the table names is in the assets.
  for (const auto& [key, row] : SoundTemplate::Dic())
    for (size_t from = 0, at; from <= row->Name.size(); from = at + 1) {
      // Walks the names between colons. For "money1:money2" the first ends at 6, the second starts
      // at 7 and ends at 13, the size, and the next start of 14 ends the loop. An empty Name still
      // gets one round, so it is checked and not skipped.
      at = row->Name.find(':', from);
      // The last name has no colon after it. Left at npos, the step to at + 1 would wrap to 0 and
      // the loop would never end.
      if (at == std::string::npos) at = row->Name.size();
      EXPECT_TRUE(engine::AudioClip::Load("Audio/" + row->Name.substr(from, at - from))) << key;
    }
}

TEST_F(SoundRequestTest, AnEffectPlaysItsRowAndGetsTheNextId) {
  EXPECT_EQ(Common::PlaySoundEffect("Common:Money"), 1025);
  EXPECT_EQ(Common::PlaySoundEffect("Common:Engine_Loop"), 1026);
  ASSERT_EQ(Heard().Played().size(), 2u);
  const auto& money = Heard().Played()[0];
  EXPECT_EQ(money.clip, "Audio/Money");
  EXPECT_FALSE(money.loop);
  EXPECT_FLOAT_EQ(money.volume, 1.0f);
  const auto& engineLoop = Heard().Played()[1];
  EXPECT_TRUE(engineLoop.loop);
  EXPECT_FLOAT_EQ(engineLoop.volume, 0.1f);
  // The map from key to id is what lets the stop and query calls below work with the key alone.
  EXPECT_EQ(Common::s_soundIds().at("Common:Engine_Loop"), 1026);
  EXPECT_TRUE(Common::IsPlaySoundEffect("Common:Engine_Loop"));
  Common::StopSoundEffect("Common:Engine_Loop");
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:Engine_Loop"));
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:Heart"));  // never played
}

TEST_F(SoundRequestTest, RefusedRequestsPlayNothing) {
  struct Case {
    const char* label;
    const char* key;
    bool effectsOn;
    const char* log;  // expected warning, or null for a silent refusal
  };
  const Case cases[] = {
      {"effects switch off", "Common:Money", false, nullptr},
      {"unknown key", "Common:Nope", true, "not found SoundEffect key:Common:Nope"},
      {"close button's key", "Common:close", true, "not found SoundEffect key:Common:close"},
  };
  for (const Case& c : cases) {
    // Set in each round because the first case turns effects off, and the later ones must get as
    // far as the key lookup.
    Voice::SetVoice(c.effectsOn);
    Heard().ClearPlayed();
    engine::LogCapture log;
    EXPECT_EQ(Common::PlaySoundEffect(c.key), -1) << c.label;
    Common::PlaySoundEffectOneShot(c.key);
    EXPECT_TRUE(Heard().Played().empty()) << c.label;
    // A warning is expected twice, once from PlaySoundEffect and once from the one-shot.
    if (c.log)
      EXPECT_EQ(log.Count(c.log), 2u) << c.label;
    else
      EXPECT_TRUE(log.Entries().empty()) << c.label;
  }
  // Before the player exists.
  Voice::SetVoice(true);
  // The key and the switch are both good here, so the refusal comes from there being no player.
  engine::Object::Destroy(player->gameObject());
  EXPECT_EQ(Common::PlaySoundEffect("Common:Money"), -1);
}

TEST_F(SoundRequestTest, ALoopThatExcludesItselfRefusesAnotherUntilStopped) {
  for (const char* key : {"Common:Metal", "Common:Saw2"}) {
    const int first = Common::PlaySoundEffect(key);
    ASSERT_GT(first, 0) << key;
    Eng().RunSeconds(2);  // still looping
    EXPECT_EQ(Common::PlaySoundEffect(key), -1) << key;
    Common::StopSoundEffect(key);
    // Ids only count up, so a larger one shows that a new request was accepted.
    EXPECT_GT(Common::PlaySoundEffect(key), first) << key;
    Common::StopSoundEffect(key);
  }
}

TEST_F(SoundRequestTest, MutualStopEndsTheListedEffectsFirst) {
  const int metal = Common::PlaySoundEffect("Common:Metal");
  const int heart = Common::PlaySoundEffect("Common:Heart");
  const int water = Common::PlaySoundEffect("Common:water");
  // Keys in MutexAndStopSoundID are separated by commas, because a key has a colon of its own;
  // clip names in Name are separated by colons.
  SoundTemplate stops;
  stops.key = "Test:Stops";
  stops.MutexAndStopSoundID = "Common:Metal,Common:Heart";
  stops.Name = "Bell";
  stops.Volume = 1;
  EXPECT_GT(Common::PlaySoundEffect(stops.key, 0, false, 1, false, &stops), 0);
  EXPECT_FALSE(KvSound2D::IsPlaying(metal));
  EXPECT_FALSE(KvSound2D::IsPlaying(heart));
  // Water is not in the list, so it plays on.
  EXPECT_TRUE(KvSound2D::IsPlaying(water));
}

TEST_F(SoundRequestTest, CoinsKeepAMinimumGapOnTheDeviceClock) {
  // The row's gap is 0.1 s, and the fixture's clock moves only through AdvanceClock. The requests
  // fall at 0, 50, 150 and 210 ms; the marks are set at 0 and 150, so those at 50 and 210 are
  // refused.
  EXPECT_GT(Common::PlaySoundEffect("Common:CostMoney"), 0);
  AdvanceClock(50);
  EXPECT_EQ(Common::PlaySoundEffect("Common:CostMoney"), -1);
  AdvanceClock(100);  // 150 ms after the first
  EXPECT_GT(Common::PlaySoundEffect("Common:CostMoney"), 0);
  EXPECT_EQ(Heard().Played().size(), 2u);
  // A refused request does not move the mark: 60 ms later is still within the gap.
  AdvanceClock(60);
  EXPECT_EQ(Common::PlaySoundEffect("Common:CostMoney"), -1);
}

TEST_F(SoundRequestTest, TheGapCountsARequestWhoseClipIsMissing) {
  SoundTemplate row;
  row.key = "Test:Gap";
  row.Name = "no_such_clip";
  row.MutexGapTime = 1;
  engine::LogCapture log;
  // This fails for want of a clip, yet it sets the gap's mark at time 0.
  EXPECT_EQ(Common::PlaySoundEffect(row.key, 0, false, 1, false, &row), -1);
  EXPECT_TRUE(log.Contains("未找到  Audio Clip :no_such_clip 和 Audio/no_such_clip"));
  row.Name = "Bell";
  AdvanceClock(500);
  // The clip exists now, but only 500 ms of the 1 s gap have passed since the failed request.
  EXPECT_EQ(Common::PlaySoundEffect(row.key, 0, false, 1, false, &row), -1);
  AdvanceClock(600);
  // At 1100 ms the gap is over. Had the refusal at 500 ms moved the mark, only 600 ms would have
  // passed and this would be refused too.
  EXPECT_GT(Common::PlaySoundEffect(row.key, 0, false, 1, false, &row), 0);
}

TEST_F(SoundRequestTest, OneClipIsPickedAtRandomFromTheList) {
  std::set<std::string> heard;
  // With an even pick among five clips, the chance that 60 picks miss one of them is about 8 in a
  // million.
  for (int i = 0; i < 60; ++i) {
    Common::PlaySoundEffect("Common:CostMoney");
    // Longer than the row's 0.1 s gap, so no request in the loop is refused.
    AdvanceClock(200);
  }
  for (const auto& clip : PlayedClips()) heard.insert(clip);
  EXPECT_EQ(heard, (std::set<std::string>{"Audio/money1", "Audio/money2", "Audio/money3", "Audio/money4",
                                          "Audio/money5"}));
  SoundTemplate empty;
  empty.key = "Test:Empty";
  engine::LogCapture log;
  EXPECT_EQ(Common::PlaySoundEffect(empty.key, 0, false, 1, false, &empty), -1);
  EXPECT_TRUE(log.Contains("没有指定的音效资源-播放失败:Test:Empty"));
}

TEST_F(SoundRequestTest, AOneShotPlaysOnTheBackgroundSourceWithoutAnId) {
  Common::PlaySoundEffectOneShot("Common:Glass");
  ASSERT_EQ(Heard().Played().size(), 1u);
  EXPECT_TRUE(Heard().Played()[0].oneShot);
  EXPECT_FLOAT_EQ(Heard().Played()[0].volume, 0.5f);
  // The one-shot leaves neither a remembered id nor an effect entry, so it cannot be stopped or
  // paused by its key.
  EXPECT_FALSE(Common::s_soundIds().contains("Common:Glass"));
  EXPECT_TRUE(player->Effects().empty());
  EXPECT_EQ(Common::PlaySoundEffect("Common:Glass"), 1025);  // ids are for effects only
}

TEST_F(SoundRequestTest, PauseAndResumeByKeyHoldTheEffectsPlace) {
  Common::PlaySoundEffect("Common:Heart");
  Eng().RunSeconds(0.2f);
  Common::PauseEffect("Common:Heart");
  // A paused effect counts as not playing, just like a stopped one; IsPause on its entry tells the
  // two apart.
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:Heart"));
  EXPECT_TRUE(KvSound2D::FindEffect(1025)->IsPause);
  const float at = KvSound2D::FindEffect(1025)->Source->time();
  EXPECT_GT(at, 0.0f);
  Eng().RunSeconds(1);
  Common::ResumeEffect("Common:Heart");
  EXPECT_TRUE(Common::IsPlaySoundEffect("Common:Heart"));
  // The second spent paused does not count towards the position.
  EXPECT_FLOAT_EQ(KvSound2D::FindEffect(1025)->Source->time(), at);
}

TEST_F(SoundRequestTest, BackgroundMusicIsAlwaysLoopedAtFullVolume) {
  Common::PlayBackground("BGM:bg");
  ASSERT_EQ(Heard().Played().size(), 1u);
  EXPECT_EQ(Heard().Played()[0].clip, "Audio/bg");
  EXPECT_TRUE(Heard().Played()[0].loop);
  EXPECT_FLOAT_EQ(Heard().Played()[0].volume, 1.0f);
  // A sound key with no row is reported, and the music goes on.
  engine::LogCapture log;
  Common::PlayBackground("BGM:none");
  EXPECT_TRUE(log.Contains("not found SoundEffect key:BGM:none"));
  EXPECT_TRUE(player->BackgroundSource()->isPlaying());
  Voice::SetMusic(false, false);
  // A different key from the music already playing, so the refusal cannot be put down to the rule
  // against starting the same music twice.
  Common::PlayBackground("Common:Victory");
  EXPECT_EQ(Heard().Played().size(), 1u);
}

TEST_F(SoundRequestTest, PositionalSoundsUseTheObjectsOwnSources) {
  auto* car = engine::GameObject::Create("car");
  Common::PlaySoundEffect3D(car, "Common:Engine_Loop", true, 2, 30, 0.7f, 0, 0);
  auto sources = car->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_TRUE(sources[0]->loop());
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.7f);
  EXPECT_FLOAT_EQ(sources[0]->maxDistance, 30.0f);
  EXPECT_EQ(sources[0]->rolloffMode, engine::AudioSource::RolloffMode::Linear);
  Common::PlaySoundEffect3D(car, "Common:Heart", true, 1, 10, 1, 0, 0);  // the same source
  EXPECT_EQ(car->GetComponents<engine::AudioSource>().size(), 1u);
  EXPECT_EQ(sources[0]->clipPath(), "Audio/Heart");
  // The object has one source and number 4 is asked for; a single source is added, not enough to
  // reach that number, so the count is 2.
  Common::PlaySoundEffect3D(car, "Common:water", true, 1, 10, 1, 0, 4);  // not that many: one more
  EXPECT_EQ(car->GetComponents<engine::AudioSource>().size(), 2u);
  engine::LogCapture log;
  Common::PlaySoundEffect3D(car, "Common:Nope", true, 1, 10, 1, 0, 0);
  EXPECT_TRUE(log.Contains("not found SoundEffect key:Common:Nope"));
  // Here -1 stands for all of the object's sources, not for a refused request.
  Common::StopSoundEffect3D(car, -1);
  for (auto* s : car->GetComponents<engine::AudioSource>()) EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundRequestTest, VibrationFollowsTheHapticSwitch) {
  int buzzed = 0;
  Common::SetVibrator([&] { ++buzzed; });
  Common::PlayVibrate();
  Voice::SetHaptic(false);
  Common::PlayVibrate();
  // Null hands vibration back to the device. It also has to happen before the test ends, because
  // the callback refers to the local counter.
  Common::SetVibrator(nullptr);
  EXPECT_EQ(buzzed, 1);
  Voice::SetHaptic(true);
  Common::PlayVibrate();
  // Only the last call reached the device: the first went to the callback and the second was
  // stopped by the switch.
  EXPECT_EQ(engine::Device::Current().VibrationCount(), 1);
}

}  // namespace
